#include "platform/printers/host_printers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "frame/error_number.h"
#include "support/error_of.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class HostPrintersTest : public testing::Test {
 protected:
  HostPrintersTest() { printers.ReadDestinationsFrom(settings); }
  ~HostPrintersTest() override { fs::remove_all(work); }

  static fs::path NewFolder() {
    std::random_device random;
    const fs::path path = fs::temp_directory_path() / ("quillbright-printers-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path);
    return path;
  }
  // One job: open, send, close; the number of the error it raised, or 0.
  int16_t Print(int printer, std::string_view bytes) {
    return ErrorOf([&] {
      auto channel = printers.Open(printer);
      channel->Send(bytes);
      channel->Close();
    });
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(work / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::string Quoted(const std::string& name) const { return "'" + (work / name).string() + "'"; }
  // CUST.QZ as start-up reads it: its bytes and the host file they came from.
  static Editor::SettingsSource SettingsOf(HostDisk& disk) {
    const auto file = disk.OpenRead("CUST.QZ");
    Editor::SettingsSource source{{}, true, file->HostPath()};
    char buffer[4096];
    for (std::size_t got; (got = file->Read(buffer, sizeof buffer)) > 0;) source.bytes.append(buffer, got);
    return source;
  }

  const fs::path work = NewFolder();
  HostDisk disk{work, work};
  std::map<std::string, std::string> settings;
  HostPrinters printers{disk, std::chrono::milliseconds(300)};
};

TEST_F(HostPrintersTest, EachPrinterAddsItsJobsToItsOwnFile) {
  std::ofstream(work / "lpt2.prn") << "old ";
  EXPECT_EQ(Print(1, "one\r\n"), 0);
  EXPECT_EQ(Print(1, "two\0\x1a\f"s), 0);  // every byte as sent, 0 and 26 among them
  EXPECT_EQ(Print(2, "new"), 0);
  EXPECT_EQ(Get("LPT1.PRN"), "one\r\ntwo\0\x1a\f"s);
  EXPECT_EQ(Get("lpt2.prn"), "old new");
  EXPECT_FALSE(fs::exists(work / "LPT3.PRN"));
}

TEST_F(HostPrintersTest, ADestinationNamesAnotherFileByItsShortName) {
  settings["LPT2"] = "out.txt";
  settings["LPT3"] = "A:OUT";  // drive A has no folder
  settings["LPT1"] = "../OUT";
  EXPECT_EQ(Print(2, "to out"), 0);
  EXPECT_EQ(Get("out.txt"), "to out");
  EXPECT_EQ(Print(3, "x"), Errors::DeviceTimeout);
  EXPECT_EQ(Print(1, "x"), Errors::BadFileName);
  EXPECT_FALSE(fs::exists(work.parent_path() / "OUT"));
  settings["LPT1"] = "";
  EXPECT_EQ(Print(1, "default"), 0);
  EXPECT_EQ(Get("LPT1.PRN"), "default");
}

// A CUST.QZ that came with the working folder runs its commands only after the user's yes;
// the answer is kept by the file's content in the user's own folder, so a changed file asks
// again, and a no is kept too.
TEST_F(HostPrintersTest, TheWorkingFoldersCommandsWaitForTheUsersAnswer) {
  const fs::path personal = work / "personal";
  std::ofstream(work / "CUST.QZ") << "the folder's settings";
  settings["LPT1"] = "| cat >> " + Quoted("PIPED");
  const auto session = [&] {
    auto next = std::make_unique<HostPrinters>(disk);
    next->ReadDestinationsFrom(settings);
    next->TrustSettings(personal, SettingsOf(disk));
    return next;
  };
  printers.TrustSettings(personal, SettingsOf(disk));
  EXPECT_EQ(printers.CommandToAllow(1), "cat >> " + Quoted("PIPED"));
  EXPECT_EQ(printers.CommandToAllow(2), std::nullopt);  // a printer without a command asks nothing
  EXPECT_EQ(Print(1, "kept "), 0);                       // unanswered: the job stays in LPT1.PRN
  EXPECT_FALSE(fs::exists(work / "PIPED"));
  printers.AllowCommands(true);
  EXPECT_EQ(printers.CommandToAllow(1), std::nullopt);
  EXPECT_EQ(Print(1, "piped"), 0);
  EXPECT_EQ(Get("PIPED"), "piped");
  EXPECT_EQ(session()->CommandToAllow(1), std::nullopt);  // the next session knows the answer

  std::ofstream(work / "CUST.QZ") << "the folder's settings, changed";
  auto changed = session();
  EXPECT_TRUE(changed->CommandToAllow(1).has_value());
  changed->AllowCommands(false);
  auto refused = session();
  EXPECT_EQ(refused->CommandToAllow(1), std::nullopt);
  ErrorOf([&] {
    auto channel = refused->Open(1);
    channel->Send("refused");
    channel->Close();
  });
  EXPECT_EQ(Get("PIPED"), "piped");
  EXPECT_EQ(Get("LPT1.PRN"), "kept refused");
  const std::string answers = Get("personal/allowed-commands");
  EXPECT_EQ(answers.substr(0, 8), "allowed ") << answers;
  EXPECT_NE(answers.find("\nrefused "), std::string::npos) << answers;
}

// The answer holds for one folder and the bytes that were read: the same CUST.QZ in another
// folder, where its relative paths mean other scripts, is asked about again; so is a file that
// changed after it was read, and a line an older version kept by the file's SHA-256 alone.
TEST_F(HostPrintersTest, AnAnswerHoldsForTheFolderAndTheBytesRead) {
  const fs::path personal = work / "personal", a = work / "A", b = work / "B";
  for (const fs::path& folder : {personal, a, b}) fs::create_directory(folder);
  for (const fs::path& folder : {a, b}) std::ofstream(folder / "CUST.QZ") << "LPT1=|sh ./PRINT.SH";
  settings["LPT1"] = "|sh ./PRINT.SH";
  struct Session {
    std::unique_ptr<HostDisk> disk;
    std::unique_ptr<HostPrinters> printers;
  };
  const auto session = [&](const fs::path& folder, std::optional<Editor::SettingsSource> source = std::nullopt) {
    Session next{std::make_unique<HostDisk>(folder, work), nullptr};
    next.printers = std::make_unique<HostPrinters>(*next.disk);
    next.printers->ReadDestinationsFrom(settings);
    next.printers->TrustSettings(personal, source ? *source : SettingsOf(*next.disk));
    return next;
  };
  // An older version's line for these very bytes allows nothing now.
  const Editor::SettingsSource read = SettingsOf(*session(a).disk);
  std::ofstream(personal / "allowed-commands")
      << "allow 7828f890111f0c142b17e56671798c18f41996acb89f188aa108a78bb0c6012e " << (a / "CUST.QZ").string() << "\n";
  // Changed after it was read: the answer goes to the bytes that were read.
  std::ofstream(a / "CUST.QZ") << "LPT1=|sh ./OTHER.SH";
  Session inA = session(a, read);
  ASSERT_TRUE(inA.printers->CommandToAllow(1).has_value());
  inA.printers->AllowCommands(true);
  EXPECT_EQ(session(a, read).printers->CommandToAllow(1), std::nullopt);
  EXPECT_EQ(session(a).printers->CommandToAllow(1), "sh ./PRINT.SH");  // the file as it is now
  EXPECT_EQ(session(b).printers->CommandToAllow(1), "sh ./PRINT.SH");  // the same bytes elsewhere
}

// The user's own CUST.QZ (and the shipped one) runs its commands as written; the working
// folder's own comes before it, the user's before the data folder's.
TEST_F(HostPrintersTest, TheUsersOwnSettingsRunTheirCommandsAtOnce) {
  const fs::path personal = work / "personal", data = work / "data", elsewhere = work / "elsewhere";
  for (const fs::path& folder : {personal, data, elsewhere}) fs::create_directory(folder);
  std::ofstream(data / "CUST.QZ") << "shipped";
  HostDisk away(elsewhere, data);
  away.UsePersonalFolder(personal);
  EXPECT_EQ(away.ReadPath("CUST.QZ"), data / "CUST.QZ");
  std::ofstream(personal / "cust.qz") << "mine";
  HostDisk again(elsewhere, data);
  again.UsePersonalFolder(personal);
  EXPECT_EQ(again.ReadPath("CUST.QZ"), personal / "cust.qz");
  HostPrinters own(again);
  settings["LPT1"] = "| cat >> " + Quoted("PIPED");
  own.ReadDestinationsFrom(settings);
  own.TrustSettings(personal, SettingsOf(again));
  EXPECT_EQ(own.CommandToAllow(1), std::nullopt);
  EXPECT_EQ(ErrorOf([&] {
              auto channel = own.Open(1);
              channel->Send("mine");
              channel->Close();
            }),
            0);
  EXPECT_EQ(Get("PIPED"), "mine");
  std::ofstream(elsewhere / "CUST.QZ") << "the folder's";
  EXPECT_EQ(again.ReadPath("CUST.QZ"), elsewhere / "CUST.QZ");
}

TEST_F(HostPrintersTest, ACommandTakesEachJobOnItsInput) {
  settings["LPT1"] = "| cat >> " + Quoted("PIPED");
  EXPECT_EQ(Print(1, "first\r\n\0"s), 0);
  {
    auto channel = printers.Open(1);
    channel->Send("broken ");
    channel->Send("off");
  }  // a job ended by an error is handed over as far as it went
  EXPECT_EQ(Get("PIPED"), "first\r\n\0broken off"s);
  EXPECT_FALSE(fs::exists(work / "LPT1.PRN"));
}

TEST_F(HostPrintersTest, ACommandThatFailsIsAPrinterFaultAndTheJobIsKept) {
  const std::pair<std::string, int16_t> commands[] = {
      {"|exit 3", Errors::DeviceFault},
      {"|cat > /dev/null; kill -9 $$", Errors::DeviceFault},
      {"|quillbright-no-such-command", Errors::DeviceTimeout},
      {"|sleep 20", Errors::DeviceTimeout},  // does not end within the time limit
  };
  std::string kept;
  for (const auto& [command, error] : commands) {
    settings["LPT2"] = command;
    EXPECT_EQ(Print(2, command), error) << command;
    kept += command;
    EXPECT_EQ(Get("LPT2.PRN"), kept) << command;
  }
}

// The error of a failed command names the file that kept the job and gives the command's first
// line on its standard error, or else how it ended.
TEST_F(HostPrintersTest, AFailedCommandSaysWhyAndWhereItsJobWasKept) {
  const struct {
    const char* command;
    int16_t error;
    const char* said;
  } cases[] = {
      {"|echo 'lp: No default destination' >&2; echo more >&2; exit 1", Errors::DeviceFault, "lp: No default destination"},
      {"|printf 'lp: \\342\\200\\234x\\342\\200\\235 \\033[31m\\r\\n' >&2; exit 2", Errors::DeviceFault, "lp: ?x? ?[31m"},
      {"|exit 3", Errors::DeviceFault, "the printer command ended with status 3"},
      {"|cat > /dev/null; kill -9 $$", Errors::DeviceFault, "the printer command was ended by signal 9"},
      {"|quillbright-no-such-command", Errors::DeviceTimeout, "sh: 1: quillbright-no-such-command: not found"},
      {"|sleep 20", Errors::DeviceTimeout, "the printer command did not end in time"},
  };
  for (const auto& c : cases) {
    settings["LPT3"] = c.command;
    const ErrorNumber failure = [&] {
      try {
        auto channel = printers.Open(3);
        channel->Send("job");
        channel->Close();
      } catch (const ErrorNumber& error) {
        return error;
      }
      return ErrorNumber{0};
    }();
    EXPECT_EQ(failure.number, c.error) << c.command;
    EXPECT_EQ(failure.keptIn, "LPT3.PRN") << c.command;
    EXPECT_EQ(failure.said, c.said) << c.command;
  }
  EXPECT_EQ(Get("LPT3.PRN"), "jobjobjobjobjobjob");
}

// The command gets the document's name as a value in its environment, never in its text; it
// is waited for with the wait given, which can abandon it: then the command and all it started
// are ended at once, and the job is kept. A wait that fails (the terminal gone) ends them too.
TEST_F(HostPrintersTest, ACommandIsGivenTheDocumentsNameAndCanBeAbandoned) {
  settings["LPT1"] = "| printf '%s' \"$QUILLBRIGHT_DOCUMENT\" > " + Quoted("NAME");
  std::vector<std::chrono::milliseconds> waits;
  printers.PrepareJobs("A'B\";$(x)\x82", [&](std::chrono::milliseconds waited) {
    waits.push_back(waited);
    return true;
  });
  EXPECT_EQ(Print(1, "job"), 0);
  EXPECT_EQ(Get("NAME"), "A'B\";$(x)\u00e9");  // code page 437 0x82 is é
  EXPECT_FALSE(waits.empty());

  // A printer whose time limit is far off: only the wait ends the command.
  HostPrinters patient(disk);
  patient.ReadDestinationsFrom(settings);
  settings["LPT1"] = "| (sleep 1; touch " + Quoted("LATE") + ") & sleep 20";
  const auto job = [&](std::string_view bytes) {
    auto channel = patient.Open(1);
    channel->Send(bytes);
    channel->Close();
  };
  patient.PrepareJobs("DOC", [](std::chrono::milliseconds waited) { return waited < std::chrono::milliseconds(200); });
  const auto started = std::chrono::steady_clock::now();
  try {
    job("abandoned");
    ADD_FAILURE() << "not abandoned";
  } catch (const ErrorNumber& error) {
    EXPECT_EQ(error.number, Errors::DeviceTimeout);
    EXPECT_EQ(error.said, "the printer command was abandoned (A)");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_EQ(Get("LPT1.PRN"), "abandoned");
  patient.PrepareJobs("DOC", [](std::chrono::milliseconds) -> bool { throw std::runtime_error("terminal gone"); });
  EXPECT_THROW(job(" and kept"), std::runtime_error);
  EXPECT_EQ(Get("LPT1.PRN"), "abandoned and kept");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_FALSE(fs::exists(work / "LATE"));
}

// A printer file is a regular file in the folder: a link (to a file outside it, or to a device)
// and a FIFO are printers that do not answer, and what a link leads to is not touched; a
// command's job is not kept through a link either.
TEST_F(HostPrintersTest, ALinkOrAFifoIsAPrinterThatDoesNotAnswer) {
  const fs::path outside = NewFolder();
  std::ofstream(outside / "THEIRS") << "theirs";
  fs::create_symlink(outside / "THEIRS", work / "LPT1.PRN");
  fs::create_symlink(outside / "THEIRS", work / "LPT2.PRN");
  fs::create_symlink("/dev/full", work / "FULL");
  ASSERT_EQ(::mkfifo((work / "FIFO").c_str(), 0600), 0);
  const struct {
    int printer;
    const char* destination;
    int16_t error;
  } cases[] = {{1, "", Errors::DeviceTimeout},
               {3, "FULL", Errors::DeviceTimeout},
               {3, "FIFO", Errors::DeviceTimeout},
               {2, "|false", Errors::DeviceFault}};
  for (const auto& c : cases) {
    settings["LPT" + std::to_string(c.printer)] = c.destination;
    EXPECT_EQ(Print(c.printer, "job"), c.error) << c.printer << "=" << c.destination;
  }
  EXPECT_EQ(Get("LPT1.PRN"), "theirs");  // read through the link: untouched
  // The report says which file and why.
  settings["LPT1"] = "";
  settings["LPT3"] = "FIFO";
  for (const auto& [printer, said] : {std::pair{1, "LPT1.PRN: a link, which is not written through"},
                                      std::pair{3, "FIFO: not a regular file"}}) {
    try {
      printers.Open(printer);
      ADD_FAILURE() << printer;
    } catch (const ErrorNumber& error) {
      EXPECT_EQ(error.said, said);
    }
  }
  fs::remove_all(outside);
}

}  // namespace

// Every command that writes (support/writers.h) crossed with every fault of the disk: full at
// each byte of the write, write-protected, not ready, and a folder standing where each of its
// files should be. Afterwards every file of the working folder is as it was, the message row
// reports the fault, the document in memory is as it was before the command (or, for the
// AutoSave, as the typed key made it), and the editor takes keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "files/rescue_pair.h"
#include "frame/error_number.h"
#include "frame/key_names.h"
#include "support/editor_test.h"
#include "support/fault_sweep.h"
#include "support/key_script.h"
#include "support/writers.h"

namespace {

namespace fs = std::filesystem;

struct Fault {
  std::string name;
  int16_t number;  // the error it is reported as
  std::function<void(Session&)> on, off;
};

struct Outcome {
  std::map<std::string, std::string> before, after;  // the working folder's files
  std::vector<std::string> text, colours;             // the document in memory at the end
  std::vector<std::string> textBefore, coloursBefore; // and before the write
  int16_t error = 0;                                  // the error reported
  bool rowShowsReport = false;
};

std::vector<std::string> Lines(const LineSlots& slots, int capacity) {
  std::vector<std::string> lines;
  for (int n = 1; n <= capacity; ++n) lines.emplace_back(slots(n));
  return lines;
}

class FaultMatrix : public testing::TestWithParam<std::size_t> {
 protected:
  const Writer& writer = Writers()[GetParam()];

  // The writer's files and document, the fault switched on, then the keys of the write one at
  // a time until a fault is reported.
  // A sound run gives the bytes the write takes, and where each of its writes ends.
  Outcome Run(const Fault* fault, std::size_t* bytesWritten = nullptr, std::set<std::size_t>* writeEnds = nullptr) {
    Session s;
    if (!writer.settings.empty()) s.Customise(writer.settings);
    for (const auto& [name, bytes] : writer.given) s.WriteFile(name, bytes);
    if (!writer.makesNewFiles)
      for (const std::string& file : writer.files) s.WriteFile(file, OldContents(file));
    s.Boot();
    s.Play(writer.document);
    Outcome outcome;
    outcome.textBefore = Lines(s.ed.TextLines, s.ed.Capacity);
    outcome.coloursBefore = Lines(s.ed.ColourLines, s.ed.Capacity);
    constexpr std::size_t Plenty = std::size_t{1} << 30;
    if (bytesWritten) s.disk.bytesUntilFull = Plenty;
    if (writeEnds)
      s.disk.onStep = [&](const std::string& step) {
        if (step.starts_with("written ")) writeEnds->insert(Plenty - *s.disk.bytesUntilFull);
      };
    if (fault) fault->on(s);
    outcome.before = FolderFiles(s);
    for (Key key : ScriptKeys(writer.write)) {
      s.Press({KeyName(key)});
      if (s.ed.MessageNumber != 0) break;
    }
    if (writer.afterKeys) {
      s.Call([&] {
        try {
          writer.afterKeys(s.ed);
        } catch (const ErrorNumber& error) {
          s.ed.MessageNumber = error.number;
        }
      });
    }
    outcome.error = s.ed.MessageNumber;
    outcome.rowShowsReport = s.Text(22, 1, static_cast<int>(s.ed.MessageText.size())) == s.ed.MessageText;
    if (bytesWritten) *bytesWritten = Plenty - *s.disk.bytesUntilFull;
    s.disk.onStep = nullptr;
    outcome.after = FolderFiles(s);
    if (fault) {
      fault->off(s);
      if (!writer.afterKeys && !s.Ended()) s.Press({"Enter"});  // the key that ends the report
    }
    outcome.text = Lines(s.ed.TextLines, s.ed.Capacity);
    outcome.colours = Lines(s.ed.ColourLines, s.ed.Capacity);
    if (fault && !writer.afterKeys) {
      const int row = s.CursorRow(), col = s.CursorCol();
      s.Type("z");
      EXPECT_EQ(s.ed.TextLines(s.ed.TopOffset + row)[static_cast<std::size_t>(col - 1)], 'z') << "keys no longer go in";
    }
    return outcome;
  }

  // The disk full at every byte of a short write; of a long one, at a spread of bytes and
  // around the end of each of its writes.
  std::vector<Fault> Faults(std::size_t bytesWritten, const std::set<std::size_t>& writeEnds) const {
    constexpr std::size_t EveryByteUpTo = 256, Spread = 32;
    std::set<std::size_t> rooms;
    for (std::size_t room = 0; room < bytesWritten; room += bytesWritten <= EveryByteUpTo ? 1 : bytesWritten / Spread)
      rooms.insert(room);
    for (std::size_t end : writeEnds)
      for (std::size_t room : {end - 1, end, end + 1})
        if (end > 0 && room < bytesWritten) rooms.insert(room);
    std::vector<Fault> faults;
    for (std::size_t room : rooms)
      faults.push_back({"full after " + std::to_string(room) + " bytes", Errors::DiskFull,
                        [room](Session& s) { s.disk.bytesUntilFull = room; },
                        [](Session& s) { s.disk.bytesUntilFull.reset(); }});
    faults.push_back({"write-protected", Errors::WriteProtected, [](Session& s) { s.disk.writeProtected = true; },
                      [](Session& s) { s.disk.writeProtected = false; }});
    faults.push_back({"not ready", Errors::DiskNotReady, [](Session& s) { s.disk.notReady = true; },
                      [](Session& s) { s.disk.notReady = false; }});
    for (const std::string& file : writer.files)
      faults.push_back({"a folder for " + file, Errors::BadFileName,
                        [file](Session& s) {
                          fs::remove(s.folder / HostName(file, getpid()));
                          fs::create_directory(s.folder / HostName(file, getpid()));
                        },
                        [file](Session& s) { fs::remove(s.folder / HostName(file, getpid())); }});
    return faults;
  }
};

TEST_P(FaultMatrix, OldFilesWholeFaultReportedDocumentKeptKeysTaken) {
  std::size_t bytesWritten = 0;
  std::set<std::size_t> writeEnds;
  const Outcome sound = Run(nullptr, &bytesWritten, &writeEnds);
  ASSERT_EQ(sound.error, 0);
  ASSERT_GT(bytesWritten, 0u);
  for (const Fault& fault : Faults(bytesWritten, writeEnds)) {
    SCOPED_TRACE(fault.name);
    const Outcome faulty = Run(&fault);
    const std::string& text = writer.files.front();
    if (writer.textAloneOnFailure && faulty.error == 0) {
      // The rescue keeps the text alone, and says so, when its pair cannot be written.
      std::map<std::string, std::string> expected = faulty.before;
      expected[text] = sound.after.at(text);
      EXPECT_EQ(faulty.after, expected);
    } else {
      EXPECT_EQ(faulty.error, fault.number);
      EXPECT_TRUE(faulty.rowShowsReport || writer.afterKeys);
      EXPECT_EQ(faulty.after, faulty.before) << "the working folder changed";
    }
    EXPECT_EQ(faulty.text, writer.keysType ? sound.text : faulty.textBefore);
    EXPECT_EQ(faulty.colours, writer.keysType ? sound.colours : faulty.coloursBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FaultMatrix, testing::Range(std::size_t{0}, Writers().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           std::string name;
                           for (char c : Writers()[info.param].name)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace

// Every command that writes (support/writers.h) crossed with every fault of the disk: full at
// each byte of the write, write-protected, not ready, and a folder standing where each of its
// files should be. Afterwards the old files are whole, the message row reports the fault, the
// document in memory is what the same keys give on a sound disk, and the editor takes keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "files/rescue_pair.h"
#include "frame/error_number.h"
#include "frame/key_names.h"
#include "support/editor_test.h"
#include "support/key_script.h"
#include "support/writers.h"

namespace {

namespace fs = std::filesystem;
using Contents = std::optional<std::string>;

struct Fault {
  std::string name;
  int16_t number;  // the error it is reported as
  std::function<void(Session&)> on, off;
};

struct Outcome {
  std::vector<Contents> files;
  std::vector<std::string> text, colours;  // the document in memory
  int16_t error = 0;                       // the error reported
  bool rowShowsReport = false;
};

class FaultMatrix : public testing::TestWithParam<std::size_t> {
 protected:
  const Writer& writer = Writers()[GetParam()];

  // The writer's old files, its document, the fault switched on, then the keys of the write
  // one at a time until a fault is reported.
  Outcome Run(const Fault* fault, std::size_t* bytesWritten = nullptr) {
    Session s;
    if (!writer.settings.empty()) s.Customise(writer.settings);
    if (!writer.makesNewFiles)
      for (const std::string& file : writer.files) s.WriteFile(file, OldContents(file));
    s.Boot();
    s.Play(writer.document);
    constexpr std::size_t Plenty = std::size_t{1} << 30;
    if (bytesWritten) s.disk.bytesUntilFull = Plenty;
    if (fault) fault->on(s);
    Outcome outcome;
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
    for (const std::string& file : writer.files)
      outcome.files.push_back(s.FileExists(file) && fs::is_regular_file(s.folder / file) ? Contents(s.ReadFile(file))
                                                                                         : std::nullopt);
    if (fault) {
      fault->off(s);
      if (!writer.afterKeys && !s.Ended()) s.Press({"Enter"});  // the key that ends the report
    }
    for (int n = 1; n <= s.ed.Capacity; ++n) {
      outcome.text.push_back(s.ed.TextLines(n));
      outcome.colours.push_back(s.ed.ColourLines(n));
    }
    if (fault && !writer.afterKeys) {
      const int row = s.CursorRow(), col = s.CursorCol();
      s.Type("z");
      EXPECT_EQ(s.ed.TextLines(s.ed.TopOffset + row)[static_cast<std::size_t>(col - 1)], 'z') << "keys no longer go in";
    }
    return outcome;
  }

  std::vector<Fault> Faults(std::size_t bytesWritten) const {
    std::vector<Fault> faults;
    for (std::size_t room = 0; room < bytesWritten; ++room)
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
                          fs::remove(s.folder / file);
                          fs::create_directory(s.folder / file);
                        },
                        [file](Session& s) { fs::remove(s.folder / file); }});
    return faults;
  }
};

TEST_P(FaultMatrix, OldFilesWholeFaultReportedDocumentKeptKeysTaken) {
  std::size_t bytesWritten = 0;
  const Outcome sound = Run(nullptr, &bytesWritten);
  ASSERT_EQ(sound.error, 0);
  ASSERT_GT(bytesWritten, 0u);
  for (const Fault& fault : Faults(bytesWritten)) {
    SCOPED_TRACE(fault.name);
    const Outcome faulty = Run(&fault);
    // The rescue keeps the text alone, and says so, when its pair cannot be written.
    if (writer.textAloneOnFailure && faulty.error == 0) {
      EXPECT_EQ(faulty.files[0], sound.files[0]);
      EXPECT_EQ(faulty.files[1], std::nullopt);
    } else {
      EXPECT_EQ(faulty.error, fault.number);
      EXPECT_TRUE(faulty.rowShowsReport || writer.afterKeys);
      for (std::size_t i = 0; i < writer.files.size(); ++i) {
        const bool folder = fault.name == "a folder for " + writer.files[i];
        const Contents old = writer.makesNewFiles || folder ? std::nullopt : Contents(OldContents(writer.files[i]));
        EXPECT_EQ(faulty.files[i], old) << writer.files[i];
      }
    }
    EXPECT_EQ(faulty.text, sound.text);
    EXPECT_EQ(faulty.colours, sound.colours);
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

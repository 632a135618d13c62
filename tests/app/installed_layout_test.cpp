// The program as `cmake --install` lays it out, in a temporary DESTDIR under a prefix of its
// own: the files in bin/, share/quillbright/, share/man/man1/ and the rest of share/, no path
// of this build in the programs, and the installed editor started under tmux in an empty
// folder on the installed data, and from another folder on a document by its path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/message_file.h"
#include "support/host_file.h"
#include "support/run_command.h"
#include "support/temporary_folder.h"
#include "support/tmux_driver.h"

namespace {

namespace fs = std::filesystem;

const std::string Prefix = "/opt/quillbright";
// Sanitizers keep the source files' names in the program for their reports, even stripped.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif
// The start-up text's second line, rewritten in the installed message file.
constexpr int MarkedRecord = 80;
const std::string Marker = "This start-up line comes from the installed message file.";

class InstalledLayout : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TemporaryFolder("quillbright-install");
    install_ = new CommandRun(RunCommand("DESTDIR=" + Quoted((*folder_ / "dest").string()) + " " + Quoted(QUILLBRIGHT_CMAKE) +
                                         " --install " + Quoted(QUILLBRIGHT_BINARY_DIR) + " --prefix " + Prefix));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete folder_;
  }
  void SetUp() override { ASSERT_EQ(install_->status, 0) << install_->out << install_->err; }

  static fs::path Installed(const std::string& path) { return *folder_ / "dest" / Prefix.substr(1) / path; }

  static TemporaryFolder* folder_;
  static CommandRun* install_;
};

TemporaryFolder* InstalledLayout::folder_ = nullptr;
CommandRun* InstalledLayout::install_ = nullptr;

TEST_F(InstalledLayout, PutsEachFileInItsPlace) {
  for (const char* path : {"bin/quillbright", "share/quillbright/CUST.QZ", "share/quillbright/emsg",
                           "share/man/man1/quillbright.1.gz", "share/man/man1/qbconvert.1.gz", "share/man/man1/qbprint.1.gz",
                           "share/doc/quillbright/copyright", "share/doc/quillbright/changelog.gz",
                           "share/bash-completion/completions/quillbright", "share/bash-completion/completions/qbprint",
                           "share/bash-completion/completions/qbconvert", "share/applications/quillbright.desktop"})
    EXPECT_TRUE(fs::is_regular_file(Installed(path))) << path;
  for (const char* program : {"quillbright", "qbconvert", "qbprint"}) {
    if (!fs::exists(fs::path(QUILLBRIGHT_BINARY_DIR) / program)) continue;  // the tools that need cairo
    const std::string bytes = ReadHostFile(Installed(std::string("bin/") + program));
    EXPECT_FALSE(bytes.empty()) << program << " is not installed";
    if (Sanitized) continue;
    EXPECT_EQ(bytes.find(QUILLBRIGHT_SOURCE_DIR), std::string::npos) << program << " holds the source path";
    EXPECT_EQ(bytes.find(QUILLBRIGHT_BINARY_DIR), std::string::npos) << program << " holds the build path";
  }
}

TEST_F(InstalledLayout, FindsItsDataBesideItselfUnlessToldOtherwise) {
  const std::string program = Quoted(Installed("bin/quillbright").string());
  const std::string data = fs::weakly_canonical(Installed("share/quillbright")).string();
  EXPECT_NE(RunCommand("env -u QUILLBRIGHT_DATA " + program + " --help").out.find("here " + data + "."), std::string::npos);
  EXPECT_NE(RunCommand("QUILLBRIGHT_DATA=/elsewhere " + program + " --help").out.find("here /elsewhere."), std::string::npos);
}

TEST_F(InstalledLayout, StartsInAnEmptyFolderOnTheInstalledData) {
  if (!TmuxDriver::Available()) GTEST_SKIP() << "tmux is not installed";
  std::string record = Marker;
  record.resize(MessageLength, ' ');
  {
    std::fstream emsg(Installed("share/quillbright/emsg"), std::ios::in | std::ios::out | std::ios::binary);
    emsg.seekp((MarkedRecord - 1) * MessageLength);
    emsg.write(record.data(), MessageLength);
  }
  TmuxDriver tmux;
  const fs::path work = tmux.Folder() / "empty";
  fs::create_directory(work);
  tmux.Start("env -u QUILLBRIGHT_DATA " + Installed("bin/quillbright").string(), work);
  ASSERT_TRUE(tmux.WaitForText(Marker)) << tmux.Dump();
  tmux.Keys("Space");
  ASSERT_TRUE(tmux.WaitForRow(23, "F1 mark start")) << tmux.Dump();
  EXPECT_NE(tmux.Row(24).find("file=AS"), std::string::npos) << tmux.Dump();
  tmux.Type("typed");
  EXPECT_TRUE(tmux.WaitForRow(1, "typed")) << tmux.Dump();
  EXPECT_TRUE(fs::exists(work / "AS"));  // what it writes goes to the working folder
  EXPECT_FALSE(fs::exists(Installed("share/quillbright/AS")));
}

TEST_F(InstalledLayout, OpensADocumentByItsPathFromAnotherFolder) {
  if (!TmuxDriver::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxDriver tmux;
  const fs::path letters = tmux.Folder() / "letters", elsewhere = tmux.Folder() / "elsewhere";
  fs::create_directory(letters);
  fs::create_directory(elsewhere);
  std::ofstream(letters / "letter.txt", std::ios::binary) << "Dear Ann,\r\n\x1a";
  tmux.Start("env -u QUILLBRIGHT_DATA " + Installed("bin/quillbright").string() + " " + (letters / "letter.txt").string(), elsewhere);
  ASSERT_TRUE(tmux.WaitForText("Zelkor")) << tmux.Dump();
  tmux.Keys("Space");
  ASSERT_TRUE(tmux.WaitForRow(1, "Dear Ann,")) << tmux.Dump();
  EXPECT_NE(tmux.Row(24).find("file=letter.txt"), std::string::npos) << tmux.Dump();
  tmux.Keys("F8");
  tmux.Keys("y");
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitForText("saved in  letter.txt")) << tmux.Dump();
  // The folder of the document is the working folder, and holds only what was saved there.
  EXPECT_EQ(std::distance(fs::directory_iterator(letters), fs::directory_iterator()), 2);  // and the lock
  EXPECT_FALSE(fs::exists(letters / "AS"));
  EXPECT_EQ(ReadHostFile(letters / "letter.txt"), "Dear Ann,\r\n\x1a");
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

}  // namespace

// The real program on a real terminal: build/quillbright run in a tmux pane of its own (private
// server, fresh working folder), driven with tmux keys and signals and read back from the pane.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/tmux_driver.h"

namespace {

namespace fs = std::filesystem;

const fs::path Binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";

// Columns from `col` (from 1) of a pane row.
std::string Columns(const std::string& row, std::size_t col, std::size_t count) {
  return col <= row.size() ? row.substr(col - 1, count) : "";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TmuxSession : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxDriver::Available()) GTEST_SKIP() << "tmux is not installed";
    if (!fs::exists(Binary)) GTEST_SKIP() << Binary << " is not built";
    tmux_.emplace();
    folder_ = tmux_->Folder();
    work_ = folder_ / "work";
    fs::create_directory(work_);
    if (!extraSettings_.empty()) {
      std::string custQz = ReadFile(fs::path(QUILLBRIGHT_SOURCE_DIR) / "data/CUST.QZ");
      custQz.pop_back();  // the final byte 26
      std::ofstream(work_ / "CUST.QZ", std::ios::binary) << custQz << extraSettings_ << "\r\n\x1a";
    }
    PrepareWorkingFolder();
    // The shell marks its own screen, and tells after the program how it left the terminal.
    // The user's own folder is the test's, so the user's settings and answers stay out of it.
    std::ofstream(folder_ / "run.sh") << "ulimit -c 0\n"
                                      << "export XDG_CONFIG_HOME='" << (folder_ / "config").string() << "'\n"
                                      << "echo SHELL SCREEN\n"
                                      << "'" << Binary.string() << "'\n"
                                      << "echo \"EXIT=$?\"\n"
                                      << "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon | sed 's/^/ICANON=/'\n"
                                      << "exec sleep 600\n";
    const std::string command = interactiveShell_ ? "bash --norc --noprofile -i" : "sh " + (folder_ / "run.sh").string();
    tmux_->Start(command, work_);
  }

  // Files the program should find when it starts.
  virtual void PrepareWorkingFolder() {}

  // The banner, then any key: the editing screen with its status row.
  void StartEditing() {
    ASSERT_TRUE(tmux_->WaitForText("Proudly made in")) << tmux_->Dump();
    tmux_->Keys("Space");
    ASSERT_TRUE(tmux_->WaitFor([&] {
      const std::string status = tmux_->Row(24);
      return Columns(status, 12, 5) == "file=" && Columns(status, 50, 20) == "Quillbright  v1.10c ";
    })) << tmux_->Dump();
  }

  void Signal(int signal) {
    const auto pid = tmux_->ProgramPid();
    ASSERT_TRUE(pid) << "the program is not running";
    ASSERT_EQ(kill(*pid, signal), 0);
  }

  std::optional<TmuxDriver> tmux_;
  fs::path folder_, work_;
  bool interactiveShell_ = false;  // a shell with job control in the pane instead of the script
  std::string extraSettings_;      // a NAME=VALUE line added to the shipped CUST.QZ
};

// The program started from an interactive shell, which can stop it and bring it back with fg.
class TmuxJobControl : public TmuxSession {
 protected:
  TmuxJobControl() { interactiveShell_ = true; }
};

// A working folder whose marker file asks for the demonstration.
class TmuxDemonstration : public TmuxSession {
 protected:
  void PrepareWorkingFolder() override { std::ofstream(work_ / "!DSKTYPE", std::ios::binary) << "1\r\n\x1a"; }
};

// The shipped settings with LPT2: sent to a command.
class TmuxPrinting : public TmuxSession {
 protected:
  TmuxPrinting() { extraSettings_ = "LPT2=|cat > PIPED.TXT"; }
};

TEST_F(TmuxSession, StartsWithTheBannerThenTakesTypedText) {
  StartEditing();
  EXPECT_TRUE(tmux_->Row(1).find_first_not_of(' ') == std::string::npos) << "the first key is not typed";
  tmux_->Type("Hello \xc3\xa9\xc2\xbd");  // é and ½ are in code page 437
  EXPECT_TRUE(tmux_->WaitForRow(1, "Hello \xc3\xa9\xc2\xbd")) << tmux_->Dump();
}

TEST_F(TmuxSession, ModifiedFunctionKeyAndItsCtrlBracketForm) {
  StartEditing();
  tmux_->Keys("M-F6");  // Alt-F6: a new document, after a question
  ASSERT_TRUE(tmux_->WaitForText("New:are you sure!:Confirm Y/N ?")) << tmux_->Dump();
  tmux_->Keys("n");
  ASSERT_TRUE(tmux_->WaitFor([&] { return tmux_->Row(22).find("Confirm") == std::string::npos; })) << tmux_->Dump();

  tmux_->Keys("C-]");
  ASSERT_TRUE(tmux_->WaitForRow(22, "Ctrl-]")) << tmux_->Dump();
  tmux_->Type("a");
  ASSERT_TRUE(tmux_->WaitForRow(22, "Ctrl-] a")) << tmux_->Dump();
  tmux_->Type("6");
  EXPECT_TRUE(tmux_->WaitForText("New:are you sure!:Confirm Y/N ?")) << tmux_->Dump();
  tmux_->Keys("n");
}

TEST_F(TmuxSession, AltF10EndsTheProgramAndTheTerminalIsAsBefore) {
  StartEditing();
  tmux_->Keys("M-F10");
  ASSERT_TRUE(tmux_->WaitForText("Confirm Y/N ?")) << tmux_->Dump();
  tmux_->Keys("y");
  ASSERT_TRUE(tmux_->WaitForText("ICANON=")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("EXIT=0")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("ICANON=icanon")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("SHELL SCREEN")) << tmux_->Dump();
}

TEST_F(TmuxSession, SmallTerminalShowsANoticeAndGrowingBackRedrawsAll) {
  StartEditing();
  tmux_->Type("Kept");
  ASSERT_TRUE(tmux_->WaitForRow(1, "Kept")) << tmux_->Dump();
  tmux_->Tmux("resize-window -t qb -x 70 -y 20");
  ASSERT_TRUE(tmux_->WaitForText("needs at least 80x24; this terminal is 70x20.")) << tmux_->Dump();
  tmux_->Type("!");  // nobody sees the page: the key is not typed into it
  tmux_->Tmux("resize-window -t qb -x 100 -y 30");
  EXPECT_TRUE(tmux_->WaitForRow(1, "Kept")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitFor([&] { return Columns(tmux_->Row(24), 12, 5) == "file="; })) << tmux_->Dump();
  tmux_->Type("?");
  EXPECT_TRUE(tmux_->WaitForRow(1, "Kept?")) << tmux_->Dump();
}

// 80x24, what tmux leaves of an 80x25 window beside its status line: everything but the
// second key-help row, F9 stepping through the reminders one line at a time on row 23.
TEST_F(TmuxSession, TwentyFourRowsShowAllButTheSecondKeyHelpRow) {
  StartEditing();
  tmux_->Tmux("resize-window -t qb -x 80 -y 24");
  tmux_->Keys("PgUp");  // a redraw, as after any command that restarts the screen
  ASSERT_TRUE(tmux_->WaitForRow(23, "F1 mark start")) << tmux_->Dump();
  for (const char* line : {"F7 find", "Shift+ F1 files", "Shift+ F7 reformat"}) {
    tmux_->Keys("F9");
    ASSERT_TRUE(tmux_->WaitForRow(23, line)) << tmux_->Dump();
  }
  EXPECT_EQ(Columns(tmux_->Row(24), 12, 5), "file=") << tmux_->Dump();
  tmux_->Type("Fits");
  EXPECT_TRUE(tmux_->WaitForRow(1, "Fits")) << tmux_->Dump();
}

// From 24 rows to 25 and back: the reminder rows agree with each other and F9 goes on from the
// place they show.
TEST_F(TmuxSession, AResizeKeepsTheRemindersInStep) {
  StartEditing();
  tmux_->Tmux("resize-window -t qb -x 80 -y 24");
  tmux_->Keys("PgUp");
  ASSERT_TRUE(tmux_->WaitForRow(23, "F1 mark start")) << tmux_->Dump();
  tmux_->Keys("F9");
  ASSERT_TRUE(tmux_->WaitForRow(23, "F7 find")) << tmux_->Dump();
  tmux_->Tmux("resize-window -t qb -x 80 -y 25");
  ASSERT_TRUE(tmux_->WaitForRow(23, "F1 mark start")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForRow(25, "F7 find")) << tmux_->Dump();
  tmux_->Keys("F9");
  ASSERT_TRUE(tmux_->WaitForRow(23, "Shift+ F1 files")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForRow(25, "Shift+ F7 reformat")) << tmux_->Dump();
  tmux_->Tmux("resize-window -t qb -x 80 -y 24");
  EXPECT_TRUE(tmux_->WaitForRow(23, "Shift+ F1 files")) << tmux_->Dump();
}

// Esc and then a key with a sequence, passed on by tmux in one write, are still two keys.
TEST_F(TmuxSession, EscThenAltF10AreTwoKeys) {
  StartEditing();
  tmux_->Type("abc");
  ASSERT_TRUE(tmux_->WaitForRow(1, "abc")) << tmux_->Dump();
  tmux_->Keys("Escape M-F10");
  ASSERT_TRUE(tmux_->WaitForText("Confirm Y/N ?")) << tmux_->Dump();
  tmux_->Keys("n");
  ASSERT_TRUE(tmux_->WaitFor([&] { return tmux_->Row(22).find("Confirm") == std::string::npos; })) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitFor([&] { return tmux_->Tmux("display -p -t qb '#{cursor_x},#{cursor_y}'").starts_with("0,0"); }))
      << tmux_->Tmux("display -p -t qb '#{cursor_x},#{cursor_y}'");
}

TEST_F(TmuxSession, TerminationKeepsTheTextInANewRescuePair) {
  std::ofstream(work_ / "RESCUE01", std::ios::binary) << "older\r\n\x1a";
  StartEditing();
  tmux_->Type("Rescue me");
  ASSERT_TRUE(tmux_->WaitForRow(1, "Rescue me")) << tmux_->Dump();
  Signal(SIGTERM);
  ASSERT_TRUE(tmux_->WaitForText("ICANON=")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("EXIT=0")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("ICANON=icanon")) << tmux_->Dump();
  EXPECT_EQ(ReadFile(work_ / "RESCUE01"), "older\r\n\x1a");
  EXPECT_TRUE(ReadFile(work_ / "RESCUE02").starts_with("Rescue me")) << tmux_->Dump();
  EXPECT_TRUE(fs::exists(work_ / "RESCUE02.AT4"));
}

TEST_F(TmuxJobControl, StopFromOutsideGivesTheTerminalBackAndFgRepaints) {
  tmux_->Tmux("send-keys -t qb -l \"echo SHELL SCREEN; '" + Binary.string() + "'\"");
  tmux_->Keys("Enter");
  StartEditing();
  tmux_->Type("Still here");
  ASSERT_TRUE(tmux_->WaitForRow(1, "Still here")) << tmux_->Dump();
  Signal(SIGTSTP);
  ASSERT_TRUE(tmux_->WaitForText("Stopped")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("SHELL SCREEN")) << tmux_->Dump();
  tmux_->Type("fg");
  tmux_->Keys("Enter");
  ASSERT_TRUE(tmux_->WaitForRow(1, "Still here")) << tmux_->Dump();
  tmux_->Type("!");
  EXPECT_TRUE(tmux_->WaitForRow(1, "Still here!")) << tmux_->Dump();
}

TEST_F(TmuxJobControl, CtrlZSuspendsAndFgRepaints) {
  tmux_->Tmux("send-keys -t qb -l \"echo SHELL SCREEN; '" + Binary.string() + "'\"");
  tmux_->Keys("Enter");
  StartEditing();
  tmux_->Type("Still here");
  ASSERT_TRUE(tmux_->WaitForRow(1, "Still here")) << tmux_->Dump();
  tmux_->Keys("C-z");
  ASSERT_TRUE(tmux_->WaitForText("Stopped")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("SHELL SCREEN")) << tmux_->Dump();
  tmux_->Type("fg");
  tmux_->Keys("Enter");
  ASSERT_TRUE(tmux_->WaitForRow(1, "Still here")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitFor([&] { return Columns(tmux_->Row(24), 12, 5) == "file="; })) << tmux_->Dump();
  tmux_->Type("!");
  EXPECT_TRUE(tmux_->WaitForRow(1, "Still here!")) << tmux_->Dump();
}

TEST_F(TmuxSession, FatalSignalStillRestoresTheTerminal) {
  StartEditing();
  Signal(SIGSEGV);
  ASSERT_TRUE(tmux_->WaitForText("ICANON=")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("EXIT=139")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("ICANON=icanon")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("SHELL SCREEN")) << tmux_->Dump();
}

TEST_F(TmuxSession, BracketedPasteIsTypedAsText) {
  StartEditing();
  std::ofstream(folder_ / "paste.txt") << "one\ntwo";
  tmux_->Tmux("load-buffer -b clip '" + (folder_ / "paste.txt").string() + "'");
  tmux_->Tmux("paste-buffer -p -b clip -t qb");
  EXPECT_TRUE(tmux_->WaitForRow(1, "one")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForRow(2, "two")) << tmux_->Dump();
}

// Alt-L's OSC 52 reaches tmux, which with set-clipboard on keeps it as a paste buffer.
TEST_F(TmuxSession, AltLPutsTheLineOnTheClipboard) {
  StartEditing();
  tmux_->Tmux("set -g set-clipboard on");
  tmux_->Type("caf\xc3\xa9 \xe2\x95\x94");
  ASSERT_TRUE(tmux_->WaitForRow(1, "caf\xc3\xa9")) << tmux_->Dump();
  tmux_->Keys("M-l");
  ASSERT_TRUE(tmux_->WaitForText("lines: 1")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitFor([&] { return tmux_->Tmux("show-buffer") == "caf\xc3\xa9 \xe2\x95\x94\n"; }))
      << tmux_->Tmux("show-buffer");
}

// A character code page 437 lacks is pasted as its nearest ASCII form or "?", and counted.
TEST_F(TmuxSession, APastedCharacterOutsideTheSetIsReplacedAndCounted) {
  StartEditing();
  std::ofstream(folder_ / "paste.txt") << "\xE2\x80\x9Cquotes\xE2\x80\x9D \xE2\x80\x94 \xE2\x82\xAC caf\xC3\xA9\nnext\n";
  tmux_->Tmux("load-buffer -b clip '" + (folder_ / "paste.txt").string() + "'");
  tmux_->Tmux("paste-buffer -p -b clip -t qb");
  EXPECT_TRUE(tmux_->WaitForRow(1, "\"quotes\" - ? caf\xC3\xA9")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("nearest form or ?: 4")) << tmux_->Dump();
}

// Lines pasted into a document go in below the cursor line, all of them, and push the rest
// down; a paste without a line break is typed; F8 then saves every line.
TEST_F(TmuxSession, BracketedPasteOfLinesGoesInAsLines) {
  StartEditing();
  tmux_->Type("first");
  tmux_->Keys("F3");
  tmux_->Type("last");
  ASSERT_TRUE(tmux_->WaitForRow(2, "last")) << tmux_->Dump();
  tmux_->Keys("Up");
  std::ofstream paste(folder_ / "paste.txt");
  for (int n = 1; n <= 200; ++n) paste << "pasted " << n << "\tend\n";
  paste.close();
  tmux_->Tmux("load-buffer -b clip '" + (folder_ / "paste.txt").string() + "'");
  tmux_->Tmux("paste-buffer -p -b clip -t qb");
  ASSERT_TRUE(tmux_->WaitForRow(20, "pasted 200      end")) << tmux_->Dump();
  EXPECT_EQ(Columns(tmux_->Row(21), 1, 4), "last") << tmux_->Dump();
  std::ofstream(folder_ / "word.txt") << "word";
  tmux_->Tmux("load-buffer -b word '" + (folder_ / "word.txt").string() + "'");
  tmux_->Tmux("paste-buffer -p -b word -t qb");
  ASSERT_TRUE(tmux_->WaitForRow(21, "word")) << tmux_->Dump();
  tmux_->Keys("F8");
  ASSERT_TRUE(tmux_->WaitForText("Confirm Y/N ?")) << tmux_->Dump();
  tmux_->Type("y");
  ASSERT_TRUE(tmux_->WaitForRow(22, "Save as")) << tmux_->Dump();
  tmux_->Type("PASTED");
  tmux_->Keys("Enter");
  ASSERT_TRUE(tmux_->WaitForText("Your work was saved")) << tmux_->Dump();
  std::string expected = "first\r\n";
  for (int n = 1; n <= 200; ++n) {
    std::string line = "pasted " + std::to_string(n);
    line.resize(16, ' ');  // the tab, to the stop in column 17
    expected += line + "end\r\n";
  }
  EXPECT_EQ(ReadFile(work_ / "PASTED"), expected + "word\r\n\x1a");
}

TEST_F(TmuxDemonstration, PlaysUntilAKeyEndsItAndTheProgram) {
  ASSERT_TRUE(tmux_->WaitForText("Press any key to end the demonstration")) << tmux_->Dump();
  tmux_->Keys("Space");
  ASSERT_TRUE(tmux_->WaitForText("ICANON=")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("EXIT=0")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("ICANON=icanon")) << tmux_->Dump();
  EXPECT_TRUE(fs::exists(work_ / "!DSKTYPE"));
}

// An empty demonstration document in the working folder stands in front of the shipped one.
class TmuxEmptyDemonstration : public TmuxDemonstration {
 protected:
  void PrepareWorkingFolder() override {
    TmuxDemonstration::PrepareWorkingFolder();
    std::ofstream(work_ / "demo", std::ios::binary) << "\x1a";
  }
};

TEST_F(TmuxEmptyDemonstration, EndsWithItsReasonOnTheRestoredTerminal) {
  ASSERT_TRUE(tmux_->WaitForText("ICANON=")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("EXIT=1")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("could not play the demonstration: error 62")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("ICANON=icanon")) << tmux_->Dump();
}

}  // namespace

TEST_F(TmuxPrinting, F5AndAltF5PrintIntoTheWorkingFolderAndToTheCommandOfCustQz) {
  StartEditing();
  tmux_->Type("printed");
  ASSERT_TRUE(tmux_->WaitForRow(1, "printed")) << tmux_->Dump();
  tmux_->Keys("F5");
  ASSERT_TRUE(tmux_->WaitForRow(22, "Print:")) << tmux_->Dump();
  tmux_->Keys("b");
  ASSERT_TRUE(tmux_->WaitFor([&] { return ReadFile(work_ / "LPT1.PRN") == "printed\r\n"; })) << tmux_->Dump();
  tmux_->Keys("M-F5");
  ASSERT_TRUE(tmux_->WaitFor([&] { return ReadFile(work_ / "LPT1.PRN") == "printed\r\n\f\r\n"; })) << tmux_->Dump();
  tmux_->Keys("F5");
  ASSERT_TRUE(tmux_->WaitForRow(22, "Print:")) << tmux_->Dump();
  tmux_->Keys("c");
  ASSERT_TRUE(tmux_->WaitForText("COLOUR PRINT SET-UP")) << tmux_->Dump();
  tmux_->Keys("2");
  // The command came with the working folder's CUST.QZ: it runs once allowed, and the answer is kept.
  ASSERT_TRUE(tmux_->WaitForRow(22, "Run this folder's printer command (Y/N)? cat > PIPED.TXT")) << tmux_->Dump();
  tmux_->Keys("y");
  EXPECT_TRUE(tmux_->WaitFor([&] { return ReadFile(work_ / "PIPED.TXT").find("printed\r\n") != std::string::npos; }))
      << tmux_->Dump();
  EXPECT_EQ(ReadFile(folder_ / "config/quillbright/allowed-commands").substr(0, 8), "allowed ");
  EXPECT_TRUE(tmux_->WaitForRow(1, "printed")) << tmux_->Dump();
  EXPECT_FALSE(fs::exists(work_ / "LPT2.PRN"));
}

// The real program on a real terminal: build/quillbright run in a tmux pane of its own (private
// server, fresh working folder), driven with tmux keys and signals and read back from the pane.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";

std::string Output(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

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
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    if (!fs::exists(Binary)) GTEST_SKIP() << Binary << " is not built";
    char folder[] = "/tmp/quillbright-tmux-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    work_ = folder_ / "work";
    fs::create_directory(work_);
    socket_ = (folder_ / "tmux.socket").string();  // a private server, gone with the folder
    // The shell marks its own screen, and tells after the program how it left the terminal.
    std::ofstream(folder_ / "run.sh") << "ulimit -c 0\n"
                                      << "echo SHELL SCREEN\n"
                                      << "'" << Binary.string() << "'\n"
                                      << "echo \"EXIT=$?\"\n"
                                      << "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon | sed 's/^/ICANON=/'\n"
                                      << "exec sleep 600\n";
    const std::string command = interactiveShell_ ? "bash --norc --noprofile -i" : "sh " + (folder_ / "run.sh").string();
    Tmux("new-session -d -s qb -x 100 -y 30 -c '" + work_.string() + "' '" + command + "'");
  }

  void TearDown() override {
    if (socket_.empty()) return;  // skipped before anything started
    // Killed outright first: a hang-up from the server would have it write a rescue pair
    // into the folder while the folder is being removed.
    if (const auto pid = ProgramPid()) {
      kill(*pid, SIGKILL);
      WaitFor([&] { return !fs::exists("/proc/" + std::to_string(*pid)) || ReadFile(StatPath(*pid)).find(") Z") != std::string::npos; });
    }
    Tmux("kill-server");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string Tmux(const std::string& arguments) {
    return Output("env -u TMUX tmux -S '" + socket_ + "' -f /dev/null " + arguments + " 2>/dev/null");
  }

  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    std::istringstream pane(Tmux("capture-pane -p -t qb"));
    for (std::string row; std::getline(pane, row);) rows.push_back(row);
    return rows;
  }

  // Row n (from 1) as the pane shows it, "" beyond its end.
  std::string Row(int n) {
    const std::vector<std::string> rows = Rows();
    return n <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(n - 1)] : "";
  }

  bool WaitFor(const std::function<bool()>& shown) {
    for (const auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;) {
      if (shown()) return true;
      std::this_thread::sleep_for(20ms);
    }
    return shown();
  }

  bool WaitForText(const std::string& text) {
    return WaitFor([&] {
      for (const std::string& row : Rows())
        if (row.find(text) != std::string::npos) return true;
      return false;
    });
  }

  bool WaitForRow(int n, const std::string& start) {
    return WaitFor([&] { return Row(n).starts_with(start); });
  }

  // The banner, then any key: the editing screen with its status row.
  void StartEditing() {
    ASSERT_TRUE(WaitForText("Proudly made in")) << Dump();
    Keys("Space");
    ASSERT_TRUE(WaitFor([&] {
      const std::string status = Row(24);
      return Columns(status, 12, 5) == "file=" && Columns(status, 50, 20) == "Quillbright  v1.10c ";
    })) << Dump();
  }

  void Keys(const std::string& keys) { Tmux("send-keys -t qb " + keys); }
  void Type(const std::string& text) { Tmux("send-keys -t qb -l '" + text + "'"); }

  static std::string StatPath(int pid) { return "/proc/" + std::to_string(pid) + "/stat"; }

  // The program: the one child of the pane's shell.
  std::optional<int> ProgramPid() {
    const std::string shell = Tmux("display-message -p -t qb '#{pane_pid}'");
    if (shell.empty()) return std::nullopt;
    const std::string pid = std::to_string(std::stoi(shell));
    const std::string children = ReadFile("/proc/" + pid + "/task/" + pid + "/children");
    if (children.empty()) return std::nullopt;
    return std::stoi(children);
  }

  void Signal(int signal) {
    const auto pid = ProgramPid();
    ASSERT_TRUE(pid) << "the program is not running";
    ASSERT_EQ(kill(*pid, signal), 0);
  }

  std::string Dump() {
    std::string text;
    for (const std::string& row : Rows()) text += row + "\n";
    return text;
  }

  fs::path folder_, work_;
  std::string socket_;
  bool interactiveShell_ = false;  // a shell with job control in the pane instead of the script
};

// The program started from an interactive shell, which can stop it and bring it back with fg.
class TmuxJobControl : public TmuxSession {
 protected:
  TmuxJobControl() { interactiveShell_ = true; }
};

TEST_F(TmuxSession, StartsWithTheBannerThenTakesTypedText) {
  StartEditing();
  EXPECT_TRUE(Row(1).find_first_not_of(' ') == std::string::npos) << "the first key is not typed";
  Type("Hello \xc3\xa9\xc2\xbd");  // é and ½ are in code page 437
  EXPECT_TRUE(WaitForRow(1, "Hello \xc3\xa9\xc2\xbd")) << Dump();
}

TEST_F(TmuxSession, ModifiedFunctionKeyAndItsCtrlBracketForm) {
  StartEditing();
  Keys("M-F6");  // Alt-F6: a new document, after a question
  ASSERT_TRUE(WaitForText("New:are you sure!:Confirm Y/N ?")) << Dump();
  Keys("n");
  ASSERT_TRUE(WaitFor([&] { return Row(22).find("Confirm") == std::string::npos; })) << Dump();

  Keys("C-]");
  ASSERT_TRUE(WaitForRow(22, "Ctrl-]")) << Dump();
  Type("a");
  ASSERT_TRUE(WaitForRow(22, "Ctrl-] a")) << Dump();
  Type("6");
  EXPECT_TRUE(WaitForText("New:are you sure!:Confirm Y/N ?")) << Dump();
  Keys("n");
}

TEST_F(TmuxSession, AltF10EndsTheProgramAndTheTerminalIsAsBefore) {
  StartEditing();
  Keys("M-F10");
  ASSERT_TRUE(WaitForText("Confirm Y/N ?")) << Dump();
  Keys("y");
  ASSERT_TRUE(WaitForText("ICANON=")) << Dump();
  EXPECT_TRUE(WaitForText("EXIT=0")) << Dump();
  EXPECT_TRUE(WaitForText("ICANON=icanon")) << Dump();
  EXPECT_TRUE(WaitForText("SHELL SCREEN")) << Dump();
}

TEST_F(TmuxSession, SmallTerminalShowsANoticeAndGrowingBackRedrawsAll) {
  StartEditing();
  Type("Kept");
  ASSERT_TRUE(WaitForRow(1, "Kept")) << Dump();
  Tmux("resize-window -t qb -x 70 -y 20");
  ASSERT_TRUE(WaitForText("needs at least 80x25; this terminal is 70x20.")) << Dump();
  Type("!");  // keys still reach the editor meanwhile
  Tmux("resize-window -t qb -x 100 -y 30");
  EXPECT_TRUE(WaitForRow(1, "Kept!")) << Dump();
  EXPECT_TRUE(WaitFor([&] { return Columns(Row(24), 12, 5) == "file="; })) << Dump();
}

TEST_F(TmuxSession, TerminationKeepsTheTextInANewRescuePair) {
  std::ofstream(work_ / "RESCUE01", std::ios::binary) << "older\r\n\x1a";
  StartEditing();
  Type("Rescue me");
  ASSERT_TRUE(WaitForRow(1, "Rescue me")) << Dump();
  Signal(SIGTERM);
  ASSERT_TRUE(WaitForText("ICANON=")) << Dump();
  EXPECT_TRUE(WaitForText("EXIT=0")) << Dump();
  EXPECT_TRUE(WaitForText("ICANON=icanon")) << Dump();
  EXPECT_EQ(ReadFile(work_ / "RESCUE01"), "older\r\n\x1a");
  EXPECT_TRUE(ReadFile(work_ / "RESCUE02").starts_with("Rescue me")) << Dump();
  EXPECT_TRUE(fs::exists(work_ / "RESCUE02.AT4"));
}

TEST_F(TmuxJobControl, StopFromOutsideGivesTheTerminalBackAndFgRepaints) {
  Tmux("send-keys -t qb -l \"echo SHELL SCREEN; '" + Binary.string() + "'\"");
  Keys("Enter");
  StartEditing();
  Type("Still here");
  ASSERT_TRUE(WaitForRow(1, "Still here")) << Dump();
  Signal(SIGTSTP);
  ASSERT_TRUE(WaitForText("Stopped")) << Dump();
  EXPECT_TRUE(WaitForText("SHELL SCREEN")) << Dump();
  Type("fg");
  Keys("Enter");
  ASSERT_TRUE(WaitForRow(1, "Still here")) << Dump();
  Type("!");
  EXPECT_TRUE(WaitForRow(1, "Still here!")) << Dump();
}

TEST_F(TmuxSession, FatalSignalStillRestoresTheTerminal) {
  StartEditing();
  Signal(SIGSEGV);
  ASSERT_TRUE(WaitForText("ICANON=")) << Dump();
  EXPECT_TRUE(WaitForText("EXIT=139")) << Dump();
  EXPECT_TRUE(WaitForText("ICANON=icanon")) << Dump();
  EXPECT_TRUE(WaitForText("SHELL SCREEN")) << Dump();
}

TEST_F(TmuxSession, BracketedPasteIsTypedAsText) {
  StartEditing();
  std::ofstream(folder_ / "paste.txt") << "one\ntwo";
  Tmux("load-buffer -b clip '" + (folder_ / "paste.txt").string() + "'");
  Tmux("paste-buffer -p -b clip -t qb");
  EXPECT_TRUE(WaitForRow(1, "one")) << Dump();
  EXPECT_TRUE(WaitForRow(2, "two")) << Dump();
}

}  // namespace

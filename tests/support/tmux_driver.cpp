/*
 * Drives tmux by running its client as a shell command and reading what it prints. Start makes the
 * session that the later calls name with "-t qb", so it has to come first; the destructor asks the
 * server for anything only once Start has been called. Checks on the picture are polls:
 * WaitForText and WaitForRow capture the pane anew on each try, through Rows and WaitFor. The
 * pane's process id comes from tmux and that of its child from /proc, so this needs Linux.
 */
#include "support/tmux_driver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A command that cannot be started gives "", just as a silent one does, and the exit status is
// dropped: callers can judge by the text alone.
std::string Output(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// Gone, or dead and only waiting for its parent to notice.
bool Ended(int pid) {
  // The line reads like "412 (sh) Z 1 ...", so ") Z" finds the state letter of a zombie. A killed
  // process keeps its /proc entry until its parent collects it, so waiting for the file to vanish
  // could use up the deadline.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  return !std::getline(stat, line) || line.find(") Z") != std::string::npos;
}

}  // namespace

bool TmuxDriver::Available() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

TmuxDriver::TmuxDriver() {
  char folder[] = "/tmp/quillbright-tmux-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  folder_ = folder;
  socket_ = (folder_ / "tmux.socket").string();  // a private server, gone with the folder
}

TmuxDriver::~TmuxDriver() {
  if (started_) {
    // The program goes before its folder, without the rescue pair a hang-up would write
    // elsewhere once the folder is gone; the pane's shell may have become the program (exec).
    if (const auto pid = ProgramPid() ? ProgramPid() : PanePid()) {
      kill(*pid, SIGKILL);
      WaitFor([&] { return Ended(*pid); });
    }
    Tmux("kill-server");
  }
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void TmuxDriver::Start(const std::string& command, const fs::path& workFolder, const std::vector<std::string>& options) {
  // All of it goes to tmux in one call, joined by ";" (escaped from the shell), because a server
  // left without a session exits by default and would take the options with it.
  std::string commands = "start-server";
  for (const std::string& option : options) commands += " \\; " + option;
  started_ = true;
  Tmux(commands + " \\; new-session -d -s qb -x 100 -y 30 -c '" + workFolder.string() + "' '" + command + "'");
}

std::string TmuxDriver::Tmux(const std::string& arguments) {
  return Output("env -u TMUX tmux -S '" + socket_ + "' -f /dev/null " + arguments + " 2>/dev/null");
}

void TmuxDriver::Keys(const std::string& keys) { Tmux("send-keys -t qb " + keys); }

void TmuxDriver::Type(const std::string& text) { Tmux("send-keys -t qb -l '" + text + "'"); }

std::vector<std::string> TmuxDriver::Rows() {
  std::vector<std::string> rows;
  std::istringstream pane(Tmux("capture-pane -p -t qb"));
  for (std::string row; std::getline(pane, row);) rows.push_back(row);
  return rows;
}

std::string TmuxDriver::Row(int n) {
  const std::vector<std::string> rows = Rows();
  return n <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(n - 1)] : "";
}

std::string TmuxDriver::Dump() {
  std::string text;
  for (const std::string& row : Rows()) text += row + "\n";
  return text;
}

bool TmuxDriver::WaitFor(const std::function<bool()>& shown, std::chrono::milliseconds interval) {
  for (const auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;) {
    if (shown()) return true;
    std::this_thread::sleep_for(interval);
  }
  // One more look after the deadline, so that what came true during the last sleep still counts.
  return shown();
}

bool TmuxDriver::WaitForText(const std::string& text) {
  return WaitFor([&] {
    for (const std::string& row : Rows())
      if (row.find(text) != std::string::npos) return true;
    return false;
  });
}

bool TmuxDriver::WaitForRow(int n, const std::string& start) {
  return WaitFor([&] { return Row(n).starts_with(start); });
}

std::optional<int> TmuxDriver::PanePid() {
  const std::string shell = Tmux("display-message -p -t qb '#{pane_pid}'");
  if (shell.empty()) return std::nullopt;
  return std::stoi(shell);
}

std::optional<int> TmuxDriver::ProgramPid() {
  const std::optional<int> shell = PanePid();
  if (!shell) return std::nullopt;
  const std::string pid = std::to_string(*shell);
  // Lists the child ids with spaces between; the first is taken. It is empty when the shell became
  // the program, and the destructor then falls back on PanePid.
  std::ifstream children("/proc/" + pid + "/task/" + pid + "/children");
  int child = 0;
  if (!(children >> child)) return std::nullopt;
  return child;
}

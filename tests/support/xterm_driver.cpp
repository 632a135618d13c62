/*
 * Starts an X server and an xterm as child processes and steers them with short runs of xdotool.
 * Spawn gives them all the same environment, to which Start adds DISPLAY once the server has
 * reported its number, so keys, mouse and title need a successful Start. Run turns a child's exit
 * status into a bool. Reasons for failure gather in failure_ and the children's output in x.log,
 * and Log joins the two.
 */
#include "support/xterm_driver.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Bounds the wait for the display number and also each program that Run starts.
constexpr auto StartLimit = 10s;

// The exit status once the process has ended within `limit`; nothing while it runs on.
std::optional<int> Ended(pid_t pid, std::chrono::milliseconds limit) {
  for (const auto deadline = SteadyClock::now() + limit;; std::this_thread::sleep_for(10ms)) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // A death by signal is reported as a shell does it: SIGKILL, number 9, gives 137.
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // There is no such child left to wait for, which counts as ended.
    if (done < 0) return -1;
    if (SteadyClock::now() >= deadline) return std::nullopt;
  }
}

// Asked to end, then made to.
void Stop(pid_t pid) {
  // kill takes 0 or -1 to mean many processes, so the -1 of a child that was not started must stop
  // here.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (!Ended(pid, 5s)) {
    kill(pid, SIGKILL);
    // Waits again to collect the killed process, which would otherwise stay a zombie.
    Ended(pid, 5s);
  }
}

// The display number the server writes to `fd` once it listens; "" when it does not in time.
std::string ReadDisplay(int fd) {
  std::string text;
  for (const auto deadline = SteadyClock::now() + StartLimit; text.find('\n') == std::string::npos;) {
    // Worked out anew each round, so that a number arriving in pieces still has one deadline for
    // the whole.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    pollfd ready{fd, POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) return "";
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return "";
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

bool Installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

// Raw mode lets the replies through without a newline, and -echo keeps them off the screen. The
// read stops at the c that ends the last reply, or after five seconds; its -d and -t options need
// a shell such as bash.
const char* const TerminalReport = R"(report() {
  stty raw -echo
  printf '\033[?1000$p\033[?1002$p\033[?1006$p\033[?1036$p\033[?1039$p\033P$q q\033\\\033[c'
  IFS= read -r -d c -t 5 answer
  stty sane
  printf '%s' "$answer" > "$1"
}
)";

bool WaitUntil(const std::function<bool()>& done) {
  for (const auto deadline = SteadyClock::now() + 10s; SteadyClock::now() < deadline;) {
    if (done()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return done();
}

bool XtermDriver::Available() { return Installed("Xvfb") && Installed("xterm") && Installed("xdotool"); }

XtermDriver::XtermDriver() {
  char folder[] = "/tmp/quillbright-xterm-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  folder_ = folder;
  const fs::path noResources = folder_ / "no-resources";
  std::ofstream{noResources};
  const char* path = std::getenv("PATH");
  // This is the children's whole environment, not an addition to the test's own.
  environment_ = {"PATH=" + std::string(path ? path : "/usr/bin:/bin"), "HOME=" + folder_.string(),
                  "XENVIRONMENT=" + noResources.string(), "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
}

XtermDriver::~XtermDriver() {
  // The xterm goes before the server it is a client of, and both are stopped before the folder
  // that holds their log is removed.
  Stop(xterm_);
  Stop(server_);
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

bool XtermDriver::Start(const std::vector<std::string>& command) {
  int fds[2];
  if (pipe(fds) != 0) return Fail("cannot make a pipe");
  // Xvfb inherits the write end of the pipe; -displayfd makes it pick a free display and write the
  // number there.
  server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp"});
  // With this copy closed, a server that dies early ends the pipe at once; otherwise ReadDisplay
  // would wait out its deadline.
  close(fds[1]);
  const std::string display = server_ > 0 ? ReadDisplay(fds[0]) : "";
  close(fds[0]);
  if (display.empty()) return Fail("Xvfb did not start");
  environment_.push_back("DISPLAY=:" + display);
  // xterm takes everything after -e as the command, so its own options must come before it.
  std::vector<std::string> xterm{"xterm", "-geometry", "100x30", "-e"};
  xterm.insert(xterm.end(), command.begin(), command.end());
  xterm_ = Spawn(xterm);
  // There is no window manager to give the window the keyboard once it shows.
  if (xterm_ <= 0 || !Run({"xdotool", "search", "--sync", "--onlyvisible", "--class", "xterm", "windowfocus", "--sync"}))
    return Fail("the xterm window did not show");
  return true;
}

bool XtermDriver::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments{"xdotool", "key", "--delay", "50"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  return Run(arguments) || Fail("xdotool failed");
}

bool XtermDriver::MouseAt(int row, int col, const std::vector<std::string>& actions) {
  constexpr int Columns = 100, Rows = 30, Border = 2;  // the geometry of Start, xterm's internalBorder
  const std::vector<std::string> window{"xdotool", "search", "--onlyvisible", "--class", "xterm"};
  // Measured at the first call and then kept, so the window and its font must keep their size.
  if (cellWidth_ == 0) {
    const fs::path file = folder_ / "geometry";
    // A spawned program's output goes to the log, so a shell is used to send this one to a file of
    // its own.
    if (!Run({"sh", "-c", "xdotool search --onlyvisible --class xterm getwindowgeometry --shell > '" + file.string() + "'"}))
      return Fail("no window geometry");
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      // A width of 604 gives (604 - 4) / 100 = 6 pixels for a cell.
      if (line.starts_with("WIDTH=")) cellWidth_ = (std::stoi(line.substr(6)) - 2 * Border) / Columns;
      if (line.starts_with("HEIGHT=")) cellHeight_ = (std::stoi(line.substr(7)) - 2 * Border) / Rows;
    }
    if (cellWidth_ <= 0 || cellHeight_ <= 0) return Fail("a window geometry without cells");
  }
  std::vector<std::string> arguments = window;
  // %1 is the first window found by the search at the front of the same command line. With cells 6
  // pixels wide, column 3 gives x = 2 + 2 * 6 + 3 = 17.
  arguments.insert(arguments.end(), {"mousemove", "--window", "%1", std::to_string(Border + (col - 1) * cellWidth_ + cellWidth_ / 2),
                                     std::to_string(Border + (row - 1) * cellHeight_ + cellHeight_ / 2)});
  for (const std::string& action : actions) {
    std::istringstream words(action);
    // No shell splits the words here, so "click 1" has to become two arguments.
    for (std::string word; words >> word;) arguments.push_back(word);
  }
  return Run(arguments) || Fail("xdotool failed at the mouse");
}

std::string XtermDriver::Title() {
  const fs::path file = folder_ / "title";
  fs::remove(file);
  if (!Run({"sh", "-c", "xdotool search --onlyvisible --class xterm getwindowname > '" + file.string() + "'"})) return "";
  std::ifstream in(file);
  std::string title;
  std::getline(in, title);
  return title;
}

bool XtermDriver::WaitForEnd(std::chrono::seconds limit) {
  if (xterm_ <= 0 || !Ended(xterm_, limit)) return false;
  // Ended has collected the process and the system may reuse its pid, so the destructor must not
  // signal it. A second call returns false.
  xterm_ = -1;
  return true;
}

std::string XtermDriver::Log() const {
  std::ifstream output(folder_ / "x.log");
  std::ostringstream text;
  text << failure_ << "\n" << output.rdbuf();
  return text.str();
}

bool XtermDriver::Fail(const std::string& reason) {
  failure_ += reason + "\n";
  return false;
}

pid_t XtermDriver::Spawn(const std::vector<std::string>& arguments) {
  std::vector<char*> argv, envp;
  // The pointers refer to the callers' strings, which have to stay unchanged until posix_spawnp
  // returns.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (const std::string& variable : environment_) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  // No input; what the programs say goes to a log in the folder.
  const std::string output = (folder_ / "x.log").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Several children share this log, and O_APPEND keeps them from writing over each other.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Must follow the opening of standard output, so that errors go to the same log.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool XtermDriver::Run(const std::vector<std::string>& arguments) {
  const pid_t pid = Spawn(arguments);
  if (pid <= 0) return false;
  const std::optional<int> status = Ended(pid, std::chrono::duration_cast<std::chrono::milliseconds>(StartLimit));
  if (!status) Stop(pid);
  // An empty status does not equal 0, so running out of time counts as failure.
  return status == 0;
}

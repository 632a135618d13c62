/*
 * Runs a program on a pseudo-terminal while a reader thread gathers its output. The reader appends
 * to output_ under mutex_ and signals grown_, on which WaitForOutput and Wait sleep. It ends when
 * the terminal has no process left, or when a byte arrives on the stop_ pipe, which is how
 * CloseTerminal and the destructor stop it before they close the descriptors it polls.
 */
#include "support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Sessions may start on several threads at once: no program may inherit another's terminal,
// or closing that terminal would not hang it up.
std::mutex starting;

}  // namespace

PtySession::PtySession(const std::filesystem::path& program, const std::filesystem::path& folder, int cols, int rows,
                       const std::vector<std::string>& environment) {
  // Held past the fork: openpty leaves both descriptors inheritable until the fcntl calls below,
  // and a session started in between would pass them on to its program.
  const std::lock_guard one(starting);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("no pseudo-terminal");
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave, F_SETFD, FD_CLOEXEC);
  // Read before the fork, so the program cannot have changed the modes yet.
  tcgetattr(slave, &original_);
  if (pipe2(stop_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  // Everything the child needs is made before the fork: it only switches terminal and execs.
  const std::string path = program.string(), where = folder.string();
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  std::vector<std::string> entries{"TERM=xterm-256color"};
  for (const std::string& entry : environment) {
    if (entry.starts_with("TERM=")) entries.front() = entry;
    else entries.push_back(entry);
  }
  // These pointers lead into the strings of `entries`, which must not grow or change from here on.
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    close(master_);
    // _exit skips the exit handlers and stdio buffers copied from the test process. Wait reports
    // 126 for a failed set-up and 127 for a failed exec.
    if (login_tty(slave) != 0 || chdir(where.c_str()) != 0) _exit(126);
    execve(path.c_str(), argv, envp.data());
    _exit(127);
  }
  // While this copy stayed open, the reader would never see EIO after the program's end.
  close(slave);
  reader_ = std::thread([this] { Read(); });
}

PtySession::~PtySession() {
  // Once Wait has reaped the program, its pid may belong to another process and must not be
  // signalled.
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (stop_[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(stop_[1], &byte, 1);
  }
  if (reader_.joinable()) reader_.join();
  for (int fd : {master_, stop_[0], stop_[1]})
    if (fd >= 0) close(fd);
}

void PtySession::Read() {
  char chunk[4096];
  for (;;) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
    // Checked before the terminal, so a stop leaves any output still waiting there unread.
    if (fds[1].revents != 0) return;
    if (fds[0].revents == 0) continue;
    const ssize_t got = read(master_, chunk, sizeof chunk);
    if (got <= 0) {
      if (got < 0 && errno == EINTR) continue;
      std::lock_guard lock(mutex_);  // EIO: no process has the terminal open any more
      drained_ = true;
      grown_.notify_all();
      return;
    }
    std::lock_guard lock(mutex_);
    output_.append(chunk, static_cast<std::size_t>(got));
    grown_.notify_all();
  }
}

void PtySession::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(master_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

bool PtySession::WaitForOutput(std::string_view text, std::chrono::milliseconds limit, std::size_t from) {
  std::unique_lock lock(mutex_);
  // Searches the gathered output again at each growth, so a text split between two reads is found.
  return grown_.wait_for(lock, limit, [&] { return output_.find(text, std::min(from, output_.size())) != std::string::npos; });
}

std::string PtySession::Output() {
  std::lock_guard lock(mutex_);
  return output_;
}

void PtySession::Signal(int signal) { kill(pid_, signal); }

void PtySession::Resize(int cols, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::CloseTerminal() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(stop_[1], &byte, 1);
  if (reader_.joinable()) reader_.join();
  // The -1 keeps the destructor from closing the descriptor twice and makes Modes return nothing.
  close(std::exchange(master_, -1));
}

std::optional<int> PtySession::Wait(std::chrono::milliseconds limit) {
  for (const auto deadline = std::chrono::steady_clock::now() + limit;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      std::unique_lock lock(mutex_);
      // A reader stopped by CloseTerminal does not set drained_, so a closed master ends this wait
      // as well.
      grown_.wait_until(lock, deadline, [&] { return drained_ || master_ < 0; });
      return status;
    }
    // Tested after waitpid, so even a limit of zero looks once.
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(5ms);
  }
}

std::optional<termios> PtySession::Modes() const {
  termios modes{};
  if (master_ < 0 || tcgetattr(master_, &modes) != 0) return std::nullopt;
  return modes;
}

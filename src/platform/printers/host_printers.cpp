#include "platform/printers/host_printers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "frame/error_number.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

// A destination that is full is out of paper; a reader that takes nothing in time does not
// answer; any other failure of a write is a fault.
int16_t WriteFault(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) return Errors::OutOfPaper;
  return error == ETIMEDOUT ? Errors::DeviceTimeout : Errors::DeviceFault;
}

// Waits in poll() until the descriptor is ready or the deadline passes: true when ready.
bool ReadyBefore(pollfd& wanted, SteadyClock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    const int got = ::poll(&wanted, 1, static_cast<int>(left.count()));
    if (got > 0) return true;
    if (got < 0 && errno != EINTR) return false;
  }
}

// SIGPIPE is held back while bytes go to a reader that may have gone away (a command, a FIFO),
// so that the write fails with EPIPE instead of ending the program.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~SigpipeHeld() {
    const timespec now{0, 0};
    while (sigtimedwait(&pipe_, nullptr, &now) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_, previous_;
};

// Writes every byte to a non-blocking descriptor; a reader that takes none of them for
// `limit` ends it with ETIMEDOUT. Returns 0 or the errno of the failure.
int WriteWithin(int fd, std::string_view bytes, milliseconds limit) {
  const SigpipeHeld held;
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return errno;
    pollfd writable{fd, POLLOUT, 0};
    if (!ReadyBefore(writable, SteadyClock::now() + limit)) return ETIMEDOUT;
  }
  return 0;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // 0, or the errno of a close that failed (some file systems report late write errors here).
  int Close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

 private:
  int fd_;
};

// A printer file is a regular file of the folder: a link (which could lead anywhere outside
// it), a FIFO or a device is a printer that does not answer. Opened without following a link
// and without blocking, so that nothing planted there can hang the editor.
int OpenForAdding(const fs::path& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0666);
  if (fd < 0) throw ErrorNumber{errno == ENOSPC || errno == EDQUOT ? Errors::OutOfPaper : Errors::DeviceTimeout};
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw ErrorNumber{Errors::DeviceTimeout};
  }
  return fd;
}

// A regular file that the job's bytes are added to.
class FileChannel : public PrinterChannel {
 public:
  FileChannel(const fs::path& path, milliseconds limit) : fd_(OpenForAdding(path)), limit_(limit) {}

  void Send(std::string_view bytes) override {
    if (fd_.get() < 0) throw ErrorNumber{Errors::DeviceFault};
    if (const int error = WriteWithin(fd_.get(), bytes, limit_)) throw ErrorNumber{WriteFault(error)};
  }

  void Close() override {
    if (fd_.get() < 0) return;
    if (const int error = fd_.Close(); error != 0 && error != EINTR) throw ErrorNumber{WriteFault(error)};
  }

 private:
  Descriptor fd_;
  milliseconds limit_;
};

// Whether the process ends before the deadline; without pidfds (older kernels) the caller's
// waitpid waits for it without a limit.
bool EndsBefore(pid_t pid, SteadyClock::time_point deadline) {
  const Descriptor process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (process.get() < 0) return true;
  pollfd ended{process.get(), POLLIN, 0};
  return ReadyBefore(ended, deadline);
}

class SpawnSettings {
 public:
  explicit SpawnSettings(int input) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    // The command's own output would write over the editor's screen.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A session of its own: the command cannot reach the editor's terminal, and one that
    // overstays is ended together with everything it started.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// Runs the command through /bin/sh -c with the job on its standard input: 0 when it takes the
// job and ends well, else the printer error of its failure.
int16_t RunCommand(const std::string& command, std::string_view job, milliseconds limit) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return Errors::DeviceTimeout;
  Descriptor input(ends[0]), output(ends[1]);
  pid_t pid = 0;
  {
    const SpawnSettings settings(input.get());
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(command.c_str()), nullptr};
    if (posix_spawn(&pid, "/bin/sh", &settings.actions, &settings.attributes, argv, environ) != 0)
      return Errors::DeviceTimeout;
  }
  input.Close();
  ::fcntl(output.get(), F_SETFL, O_NONBLOCK);
  // A command that stops reading (EPIPE) is judged by how it ends.
  const bool tookItInTime = WriteWithin(output.get(), job, limit) != ETIMEDOUT;
  output.Close();
  const bool endedInTime = tookItInTime && EndsBefore(pid, SteadyClock::now() + limit);
  if (!endedInTime) ::kill(-pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!endedInTime) return Errors::DeviceTimeout;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
  // The shell's codes for a command it cannot run: not executable, not found.
  if (WIFEXITED(status) && (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127)) return Errors::DeviceTimeout;
  return Errors::DeviceFault;
}

// The job is gathered and handed to the command whole when the channel closes. A command that
// fails leaves the job in the printer's own file, so that nothing sent is lost.
class CommandChannel : public PrinterChannel {
 public:
  CommandChannel(std::string command, fs::path keep, milliseconds limit)
      : command_(std::move(command)), keep_(std::move(keep)), limit_(limit) {}
  ~CommandChannel() override {
    if (closed_) return;
    try {
      Deliver();
    } catch (const ErrorNumber&) {
      // The job was broken off by an error that is being reported; the bytes are kept.
    }
  }

  void Send(std::string_view bytes) override { job_.append(bytes); }

  void Close() override {
    if (std::exchange(closed_, true)) return;
    Deliver();
  }

 private:
  void Deliver() {
    const int16_t fault = RunCommand(command_, job_, limit_);
    if (fault == 0) return;
    try {
      FileChannel kept(keep_, limit_);
      kept.Send(job_);
      kept.Close();
    } catch (const ErrorNumber&) {
      // The command's fault is the one to report.
    }
    throw ErrorNumber{fault};
  }

  std::string command_;
  fs::path keep_;
  milliseconds limit_;
  std::string job_;
  bool closed_ = false;
};

}  // namespace

HostPrinters::HostPrinters(HostDisk& disk, milliseconds commandTimeLimit)
    : disk_(disk), commandTimeLimit_(commandTimeLimit) {}

std::string HostPrinters::Destination(int printer) const {
  if (!settings_) return "";
  const auto setting = settings_->find("LPT" + std::to_string(printer));
  return setting != settings_->end() ? setting->second : "";
}

std::optional<std::string> HostPrinters::CommandOf(const std::string& destination) {
  if (!destination.starts_with('|')) return std::nullopt;
  const std::size_t start = destination.find_first_not_of(' ', 1);
  if (start == std::string::npos) return std::nullopt;  // "LPTn=|" alone names no command
  return destination.substr(start);
}

void HostPrinters::TrustSettings(const fs::path& personalFolder, const Editor::SettingsSource& source) {
  if (source.hostPath.empty()) return;
  std::error_code unknown;
  const fs::path folder = fs::path(source.hostPath).parent_path();
  const bool own = !personalFolder.empty() && fs::equivalent(folder, personalFolder, unknown);
  if (own || !fs::equivalent(folder, disk_.WorkingFolder(), unknown)) return;
  trust_ = CommandTrust(source.whole ? std::optional<std::string_view>(source.bytes) : std::nullopt, folder, personalFolder);
}

std::optional<std::string> HostPrinters::CommandToAllow(int printer) {
  if (printer < 1 || printer > Count || !trust_.Undecided()) return std::nullopt;
  return CommandOf(Destination(printer));
}

std::unique_ptr<PrinterChannel> HostPrinters::Open(int printer) {
  if (printer < 1 || printer > Count) throw ErrorNumber{Errors::DeviceUnavailable};
  const std::string device = "LPT" + std::to_string(printer);
  std::string destination = Destination(printer);
  // A drive that is not there is a printer that does not answer; a bad name stays error 64.
  auto hostPath = [&](const std::string& name) {
    try {
      return disk_.WritePath(name);
    } catch (const ErrorNumber& error) {
      if (error.number == Errors::BadFileName) throw;
      throw ErrorNumber{Errors::DeviceTimeout};
    }
  };
  const std::string ownFile = device + ".PRN";
  if (const std::optional<std::string> command = CommandOf(destination); command && trust_.CommandsRun())
    return std::make_unique<CommandChannel>(*command, hostPath(ownFile), commandTimeLimit_);
  if (destination.starts_with('|')) destination.clear();  // no command, or one not allowed

  return std::make_unique<FileChannel>(hostPath(destination.empty() ? ownFile : destination), commandTimeLimit_);
}

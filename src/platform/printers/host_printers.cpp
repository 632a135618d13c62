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
#include <cstring>
#include <utility>
#include <vector>

#include "frame/cp437.h"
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
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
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
// The printer error of a file's failure, saying which file and why.
ErrorNumber FileFault(int16_t number, const fs::path& path, const char* why) {
  return ErrorNumber{number, {}, {}, path.filename().string() + ": " + why};
}

int OpenForAdding(const fs::path& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0666);
  if (fd < 0)
    throw FileFault(errno == ENOSPC || errno == EDQUOT ? Errors::OutOfPaper : Errors::DeviceTimeout, path,
                    errno == ELOOP   ? "a link, which is not written through"
                    : errno == ENXIO ? "not a regular file"  // a FIFO without a reader
                                     : std::strerror(errno));
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw FileFault(Errors::DeviceTimeout, path, "not a regular file");
  }
  return fd;
}

// A regular file that the job's bytes are added to.
class FileChannel : public PrinterChannel {
 public:
  FileChannel(const fs::path& path, milliseconds limit) : path_(path), fd_(OpenForAdding(path)), limit_(limit) {}

  void Send(std::string_view bytes) override {
    if (fd_.get() < 0) throw ErrorNumber{Errors::DeviceFault};
    if (const int error = WriteWithin(fd_.get(), bytes, limit_)) throw FileFault(WriteFault(error), path_, std::strerror(error));
  }

  void Close() override {
    if (fd_.get() < 0) return;
    if (const int error = fd_.Close(); error != 0 && error != EINTR) throw FileFault(WriteFault(error), path_, std::strerror(error));
  }

 private:
  fs::path path_;
  Descriptor fd_;
  milliseconds limit_;
};

class SpawnSettings {
 public:
  SpawnSettings(int input, int errors) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    // The command's own output would write over the editor's screen; what it says on its
    // standard error is read, for the report of a failure.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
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

// The editor's environment with the job's document name in QUILLBRIGHT_DOCUMENT: the name
// reaches the command only as a value, never as a part of its text.
class JobEnvironment {
 public:
  explicit JobEnvironment(const std::string& document) {
    constexpr std::string_view Name = "QUILLBRIGHT_DOCUMENT=";
    for (char** entry = environ; *entry; ++entry)
      if (!std::string_view(*entry).starts_with(Name)) entries_.emplace_back(*entry);
    entries_.push_back(std::string(Name) + Cp437ToUtf8(document));
    for (std::string& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
  }
  char** get() { return pointers_.data(); }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

// How a run of a command ended: 0 or the printer error, and what to say of it.
struct Outcome {
  int16_t fault = 0;
  std::string said;
};

// The first line of what the command wrote to its standard error, in code page 437.
std::string FirstLine(std::string_view errors) {
  std::string_view line = errors.substr(0, errors.find_first_of("\r\n"));
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  std::string text;
  for (std::size_t at = 0; at < line.size();) {
    const std::optional<char32_t> character = NextUtf8Character(line, at);
    const std::optional<uint8_t> code = character ? UnicodeToCp437(*character) : std::nullopt;
    text += code && *code >= ' ' ? static_cast<char>(*code) : '?';
  }
  return text;
}

// While the command runs, the editor looks in this often: for a key that abandons it.
constexpr milliseconds WaitStep{100};
// What is kept of the command's standard error: its first line is what is shown.
constexpr std::size_t ErrorsKept = 4096;

// One run of a command through /bin/sh -c, in a session of its own, with the job on a pipe to
// its standard input and its standard error on a pipe that is read back. A run left before the
// command ended (it overstayed, was abandoned, or the wait raised an exception) ends the
// command and everything it started.
class CommandRun {
 public:
  CommandRun(const std::string& command, const std::string& document) {
    int jobEnds[2], errorEnds[2];
    if (::pipe2(jobEnds, O_CLOEXEC) != 0) {
      failure_ = std::strerror(errno);
      return;
    }
    input_ = Descriptor(jobEnds[0]);
    output_ = Descriptor(jobEnds[1]);
    if (::pipe2(errorEnds, O_CLOEXEC) != 0) {
      failure_ = std::strerror(errno);
      return;
    }
    errors_ = Descriptor(errorEnds[0]);
    const Descriptor errorsWritten(errorEnds[1]);
    const SpawnSettings settings(input_.get(), errorsWritten.get());
    JobEnvironment environment(document);
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(command.c_str()), nullptr};
    if (const int error = posix_spawn(&pid_, "/bin/sh", &settings.actions, &settings.attributes, argv, environment.get())) {
      failure_ = std::string("the command cannot be started: ") + std::strerror(error);
      pid_ = -1;
      return;
    }
    input_.Close();
    ::fcntl(output_.get(), F_SETFL, O_NONBLOCK);
    ::fcntl(errors_.get(), F_SETFL, O_NONBLOCK);
    // Without pidfds (older kernels) the end is looked for at each step.
    process_ = Descriptor(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
  }
  ~CommandRun() {
    if (pid_ < 0 || ended_) return;
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
  }
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;

  // Hands over the job and waits for the end: a command that takes none of the job, or does not
  // end, for `limit` is ended, as is one that `wait` abandons. The waits are in poll(), in
  // steps at which `wait` is asked, never in a loop that spins.
  Outcome Await(std::string_view job, milliseconds limit, const Printers::CommandWait& wait) {
    if (pid_ < 0) return {Errors::DeviceTimeout, failure_};
    const SigpipeHeld held;
    const auto started = SteadyClock::now();
    auto deadline = started + limit;
    for (;;) {
      const pid_t reaped = ::waitpid(pid_, &status_, WNOHANG);
      if (reaped == pid_ || (reaped < 0 && errno != EINTR)) break;
      const auto now = SteadyClock::now();
      if (now >= deadline) return Said(Errors::DeviceTimeout, "the printer command did not end in time");
      if (wait && !wait(std::chrono::duration_cast<milliseconds>(now - started)))
        return {Errors::DeviceTimeout, "the printer command was abandoned (A)"};
      pollfd ready[3];
      nfds_t count = 0;
      for (const Descriptor* watched : {&output_, &errors_, &process_})
        if (watched->get() >= 0) ready[count++] = {watched->get(), watched == &output_ ? short(POLLOUT) : short(POLLIN), 0};
      const auto left = std::chrono::ceil<milliseconds>(std::min(deadline - now, SteadyClock::duration(WaitStep)));
      ::poll(ready, count, static_cast<int>(left.count()));
      if (output_.get() >= 0) {
        const ssize_t put = job.empty() ? 0 : ::write(output_.get(), job.data(), job.size());
        if (put > 0) {
          job.remove_prefix(static_cast<std::size_t>(put));
          deadline = SteadyClock::now() + limit;  // it is taking the job
        }
        // All of it, or a command that stopped reading (EPIPE), which is judged by how it ends.
        if (job.empty() || (put < 0 && errno != EAGAIN && errno != EINTR)) output_.Close();
      }
      ReadErrors();
    }
    ended_ = true;
    ReadErrors();
    if (WIFEXITED(status_) && WEXITSTATUS(status_) == 0) return {};
    // The shell's codes for a command it cannot run: not executable, not found.
    if (WIFEXITED(status_) && (WEXITSTATUS(status_) == 126 || WEXITSTATUS(status_) == 127))
      return Said(Errors::DeviceTimeout, "the printer command cannot be run");
    if (WIFEXITED(status_))
      return Said(Errors::DeviceFault, "the printer command ended with status " + std::to_string(WEXITSTATUS(status_)));
    return Said(Errors::DeviceFault, "the printer command was ended by signal " + std::to_string(WTERMSIG(status_)));
  }

 private:
  // The fault with the command's first line on its standard error, or else `otherwise`.
  Outcome Said(int16_t fault, std::string otherwise) {
    ReadErrors();
    std::string line = FirstLine(errorText_);
    return {fault, line.empty() ? std::move(otherwise) : std::move(line)};
  }

  // What has come on the standard error so far, as far as it is kept.
  void ReadErrors() {
    if (errors_.get() < 0) return;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(errors_.get(), buffer, sizeof buffer)) > 0)
      errorText_.append(buffer, std::min(static_cast<std::size_t>(got), ErrorsKept - std::min(ErrorsKept, errorText_.size())));
    if (got == 0) errors_.Close();  // every writer has closed it
  }

  Descriptor input_, output_, errors_, process_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
  std::string failure_, errorText_;
};

// The job is gathered and handed to the command whole when the channel closes. A command that
// fails leaves the job in the printer's own file, so that nothing sent is lost, and the error
// says where it is and what the command said.
class CommandChannel : public PrinterChannel {
 public:
  CommandChannel(std::string command, fs::path keep, std::string keptName, const HostPrinters::JobSettings& job,
                 milliseconds limit)
      : command_(std::move(command)), keep_(std::move(keep)), keptName_(std::move(keptName)), job_(job), limit_(limit) {}
  ~CommandChannel() override {
    if (closed_) return;
    try {
      Deliver(nullptr);  // nothing is asked of the user while an error is on its way
    } catch (...) {
      // The job was broken off by an error that is being reported; the bytes are kept.
    }
  }

  void Send(std::string_view bytes) override { bytes_.append(bytes); }

  void Close() override {
    if (std::exchange(closed_, true)) return;
    Deliver(job_.wait);
  }

 private:
  void Deliver(const Printers::CommandWait& wait) {
    Outcome outcome;
    try {
      outcome = CommandRun(command_, job_.document).Await(bytes_, limit_, wait);
    } catch (...) {
      Keep();  // the wait itself failed (the terminal is gone): the job is not lost
      throw;
    }
    if (outcome.fault == 0) return;
    ErrorNumber failure{outcome.fault, {}, keptName_, std::move(outcome.said)};
    if (!Keep()) {
      failure.keptIn.clear();
      failure.said = "not kept: " + keptName_ + " cannot be written; " + failure.said;
    }
    throw failure;
  }

  // The job in the printer's own file; false when it cannot be written there.
  bool Keep() {
    try {
      FileChannel kept(keep_, limit_);
      kept.Send(bytes_);
      kept.Close();
      return true;
    } catch (const ErrorNumber&) {
      return false;
    }
  }

  std::string command_;
  fs::path keep_;
  std::string keptName_;
  HostPrinters::JobSettings job_;
  milliseconds limit_;
  std::string bytes_;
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

std::optional<std::string> HostPrinters::HeldBackInto(int printer) {
  if (printer < 1 || printer > Count || trust_.CommandsRun() || !CommandOf(Destination(printer))) return std::nullopt;
  return "LPT" + std::to_string(printer) + ".PRN";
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
    return std::make_unique<CommandChannel>(*command, hostPath(ownFile), ownFile, job_, commandTimeLimit_);
  if (destination.starts_with('|')) destination.clear();  // no command, or one not allowed

  return std::make_unique<FileChannel>(hostPath(destination.empty() ? ownFile : destination), commandTimeLimit_);
}

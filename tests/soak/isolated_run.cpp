/*
 * Turns whatever becomes of a child process into an EpisodeResult. The constructor forks, the
 * child sends its encoded result down a pipe and leaves, and Finish reads the pipe to its end,
 * collects the child and decodes the text or makes a failure from the exit status. Finish is for
 * one call per run, since it gives up the process id; an object dropped without it kills its
 * child.
 */
#include "soak/isolated_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The result as lines: the keys taken, then for a failure its steps and its text.
std::string Encode(const EpisodeResult& result) {
  // The failure text goes last, so a line break inside it does not upset the parsing in Finish.
  std::string text = std::to_string(result.keys) + "\n";
  if (result.failure) text += std::to_string(result.failure->steps) + "\n" + result.failure->what + "\n";
  return text;
}

void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

IsolatedRun::IsolatedRun(const std::function<EpisodeResult()>& work, unsigned seconds) : seconds_(seconds) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
  // Pending output is flushed first, or the child would inherit a copy and might print it a second
  // time.
  std::fflush(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    ::close(fds[0]);
    ::alarm(seconds);
    WriteAll(fds[1], Encode(work()));
    ::_exit(0);
  }
  ::close(fds[1]);
  fd_ = fds[0];
}

IsolatedRun::IsolatedRun(IsolatedRun&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), fd_(std::exchange(other.fd_, -1)), seconds_(other.seconds_) {}

IsolatedRun::~IsolatedRun() {
  // A child already collected or moved away is marked by -1, which kill would take to mean every
  // process it may signal.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (fd_ >= 0) ::close(fd_);
}

EpisodeResult IsolatedRun::Finish(std::size_t steps) {
  std::string text;
  char chunk[4096];
  // Reads before waiting: a child whose text overfills the pipe blocks until someone reads, so
  // waiting first could hang both.
  for (ssize_t n; (n = ::read(fd_, chunk, sizeof chunk)) != 0;) {
    if (n < 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  int status = 0;
  ::waitpid(std::exchange(pid_, -1), &status, 0);
  EpisodeResult result;
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    result.failure = SoakFailure{signal == SIGALRM ? "hang: the episode took more than " + std::to_string(seconds_) + " seconds"
                                                   : "crash: signal " + std::to_string(signal) + " (" + strsignal(signal) + ")",
                                 steps};
    return result;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
    result.failure = SoakFailure{"crash: exit status " + std::to_string(WEXITSTATUS(status)), steps};
    return result;
  }
  const std::size_t first = text.find('\n');
  result.keys = std::stoul(text.substr(0, first));
  // For 1200 keys and no failure the line break is at 4 and the size is 5, so nothing follows to
  // decode.
  if (first + 1 < text.size()) {
    const std::size_t second = text.find('\n', first + 1);
    const std::size_t failingSteps = std::stoul(text.substr(first + 1, second - first - 1));
    std::string what = text.substr(second + 1);
    if (!what.empty() && what.back() == '\n') what.pop_back();
    result.failure = SoakFailure{what, failingSteps};
  }
  return result;
}

EpisodeResult RunIsolated(const std::vector<ScriptStep>& steps, unsigned seconds) {
  return IsolatedRun([&] { return RunEpisode(steps, true); }, seconds).Finish(steps.size());
}

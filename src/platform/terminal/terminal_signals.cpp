/*
 * Carries signals out of handler context into a loop that polls a pipe. Handlers have no object to
 * work on, so the flags and the pipe's writing end are globals, shared by the one live
 * TerminalSignals. The constructor opens the pipe before installing handlers, and the destructor
 * puts the former ones back before closing it.
 */
#include "platform/terminal/terminal_signals.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "platform/terminal/emergency_restore.h"

namespace {

// The signal flags, and what the handlers need besides: the pipe's writing end and the
// terminate handler to hand over to.
volatile sig_atomic_t hangUpFlag = 0, terminateFlag = 0, stopFlag = 0, resumedFlag = 0, resizedFlag = 0;
volatile sig_atomic_t wakeWrite = -1;  // also tells that the handlers are installed
std::terminate_handler chainedTerminate = nullptr;

void OnSignal(int signal) {
  // The interrupted code may be about to read errno, which write() can change.
  const int savedErrno = errno;
  switch (signal) {
    case SIGHUP: hangUpFlag = 1; break;
    case SIGTSTP: stopFlag = 1; break;
    case SIGCONT: resumedFlag = 1; break;
    case SIGWINCH: resizedFlag = 1; break;
    default: terminateFlag = 1; break;
  }
  const char byte = 1;
  if (wakeWrite >= 0) {
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);  // a full pipe wakes the poll too
  }
  errno = savedErrno;
}

void OnFatalSignal(int signal) {
  EmergencyRestore();
  // The handler was reset on entry (SA_RESETHAND): raising again ends the program as usual.
  raise(signal);
}

void OnTerminate() {
  EmergencyRestore();
  // A chained handler that aborts, like the abort() below, raises SIGABRT, so OnFatalSignal runs
  // EmergencyRestore again.
  if (chainedTerminate) chainedTerminate();
  std::abort();
}

bool TakeFlag(volatile sig_atomic_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

void Install(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, previous);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  if (wakeWrite >= 0) throw std::logic_error("the terminal signals are already being handled");
  int fds[2];
  // Non-blocking at both ends: a handler must not hang on a full pipe, and Take's draining loop
  // must end on an empty one.
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for the signals");
  wakeRead_ = fds[0];
  wakeWrite = fds[1];
  for (std::size_t i = 0; i < FlagSignals.size(); ++i) Install(FlagSignals[i], OnSignal, SA_RESTART, &previousFlagActions_[i]);
  for (std::size_t i = 0; i < FatalSignals.size(); ++i)
    Install(FatalSignals[i], OnFatalSignal, static_cast<int>(SA_RESETHAND | SA_NODEFER), &previousFatalActions_[i]);
  previousTerminate_ = std::set_terminate(OnTerminate);
  chainedTerminate = previousTerminate_;
}

TerminalSignals::~TerminalSignals() {
  std::set_terminate(previousTerminate_);
  for (std::size_t i = 0; i < FatalSignals.size(); ++i) sigaction(FatalSignals[i], &previousFatalActions_[i], nullptr);
  for (std::size_t i = 0; i < FlagSignals.size(); ++i) sigaction(FlagSignals[i], &previousFlagActions_[i], nullptr);
  const int writeEnd = wakeWrite;
  wakeWrite = -1;
  close(writeEnd);
  close(wakeRead_);
  for (volatile sig_atomic_t* flag : {&hangUpFlag, &terminateFlag, &stopFlag, &resumedFlag, &resizedFlag}) *flag = 0;
}

PendingSignals TerminalSignals::Take() {
  char drained[64];
  // Drained before the flags are read: a signal landing in between leaves its byte, so the next
  // poll wakes. The other way round, its byte could be swallowed while its flag stayed set
  // unnoticed.
  while (read(wakeRead_, drained, sizeof drained) > 0) {
  }
  return {TakeFlag(hangUpFlag), TakeFlag(terminateFlag), TakeFlag(stopFlag), TakeFlag(resumedFlag), TakeFlag(resizedFlag)};
}

// With the default action in place, raise() stops the process here. The SIGCONT that continues it
// still goes to OnSignal, so the next Take also reports resumed.
void TerminalSignals::StopProcess() {
  struct sigaction ours{};
  Install(SIGTSTP, SIG_DFL, 0, &ours);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

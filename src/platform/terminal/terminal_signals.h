// The signals a terminal program must answer. Their handlers only set a flag and write a byte
// to a pipe, so that a poll() on the pipe wakes; the console acts on the flags in its own
// loop. Fatal signals and std::terminate restore the terminal (EmergencyRestore) and then let
// the program die as it would have.
#pragma once
#include <array>
#include <csignal>
#include <exception>

struct PendingSignals {
  bool hangUp = false;     // SIGHUP
  bool terminate = false;  // SIGTERM, and SIGINT or SIGQUIT sent from outside
  bool stop = false;       // SIGTSTP sent from outside
  bool resumed = false;    // SIGCONT
  bool resized = false;    // SIGWINCH
};

class TerminalSignals {
 public:
  // Installs the handlers; only one may exist at a time. Throws std::runtime_error when the
  // wake-up pipe cannot be made.
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Readable whenever a signal has come since the last Take.
  int WakeFd() const { return wakeRead_; }
  PendingSignals Take();
  // Stops the process as SIGTSTP would have; returns once it is continued.
  static void StopProcess();

 private:
  static constexpr std::array<int, 7> FlagSignals{SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
  static constexpr std::array<int, 5> FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

  int wakeRead_ = -1;
  std::array<struct sigaction, FlagSignals.size()> previousFlagActions_{};
  std::array<struct sigaction, FatalSignals.size()> previousFatalActions_{};
  std::terminate_handler previousTerminate_ = nullptr;
};

// The parallel printers "LPT1:", "LPT2:" and "LPT3:" as byte streams. A channel is opened for
// one job (a listing, one copy pass of a colour print, a form feed) and closed at its end; the
// bytes go out exactly as sent, with no line ends of the channel's own. Every failure is raised
// as a printer error number: 24 (the printer does not answer), 25 (printer fault), 27 (out of
// paper); no code above this interface looks at the host's errors.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PrinterChannel {
 public:
  // Closes a channel that was not closed (a job broken off by an error); a fault on the way
  // is not reported, since the error that broke the job off is.
  virtual ~PrinterChannel() = default;
  virtual void Send(std::string_view bytes) = 0;
  // The job is complete; raises the fault of a printer that did not take it.
  virtual void Close() = 0;
};

class Printers {
 public:
  static constexpr int Count = 3;  // LPT1: to LPT3:

  virtual ~Printers() = default;
  // A channel on printer 1 to 3.
  virtual std::unique_ptr<PrinterChannel> Open(int printer) = 0;

  // A command that printer 1 to 3 would hand its jobs to, from settings the user has not yet
  // said may run commands; nothing when there is no such question. Until the answer is yes,
  // Open keeps such a printer's jobs in its own file instead.
  virtual std::optional<std::string> CommandToAllow(int /*printer*/) { return std::nullopt; }
  // The user's answer to that question, kept for those settings.
  virtual void AllowCommands(bool /*allowed*/) {}
  // The file that printer 1 to 3's jobs go to while its command may not run; nothing when it
  // has none, or may run it.
  virtual std::optional<std::string> HeldBackInto(int /*printer*/) { return std::nullopt; }

  // For the jobs opened from now on: the document's name, which a printer command is given
  // (as QUILLBRIGHT_DOCUMENT), and what to call again and again while a command is still at
  // work on a job, with the time it has taken so far; a false from it ends the command, as
  // one that failed.
  using CommandWait = std::function<bool(std::chrono::milliseconds)>;
  virtual void PrepareJobs(std::string /*document*/, CommandWait /*wait*/) {}
};

// Printers for tests: each printer is a byte string that every job appends to, as paper piles
// up in a printer's tray, with faults that a test switches on: a printer that does not answer
// and one that fails once it has taken so many more bytes.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/error_number.h"
#include "frame/printers.h"

class MemoryPrinters : public Printers {
 public:
  std::unique_ptr<PrinterChannel> Open(int printer) override;

  // What printer 1 to 3 has received so far.
  const std::string& Stream(int printer) const { return streams_[Index(printer)]; }
  // Channels opened and channels closed by their job (not by an error), per printer.
  int Opened(int printer) const { return opened_[Index(printer)]; }
  int Closed(int printer) const { return closed_[Index(printer)]; }
  void Clear();

  // Open raises 24 while a printer is off line.
  std::array<bool, Count> offLine{};
  // A printer takes this many more bytes; a Send that goes past it delivers what fits and
  // raises `faultNumber`.
  std::array<std::optional<std::size_t>, Count> bytesUntilFault{};
  int16_t faultNumber = Errors::OutOfPaper;

  // A command that waits for the user's answer until one is given, and the answers given.
  std::optional<std::string> commandToAllow;
  std::vector<bool> answers;
  std::optional<std::string> CommandToAllow(int) override { return answers.empty() ? commandToAllow : std::nullopt; }
  void AllowCommands(bool allowed) override { answers.push_back(allowed); }
  // Until a yes, the jobs of such a command are said to go to LPTn.PRN (they come here all the same).
  std::optional<std::string> HeldBackInto(int printer) override;

  // A command at work for this long on each job closed, called back in steps of 100 ms as the
  // host's printers do (a false from the wait abandons it: error 24, the job kept in LPTn.PRN),
  // then failing with `commandFailure` when there is one. The document's name it was given.
  std::chrono::milliseconds commandTakes{0};
  std::optional<ErrorNumber> commandFailure;
  std::string document;
  void PrepareJobs(std::string name, CommandWait wait) override {
    document = std::move(name);
    wait_ = std::move(wait);
  }

 private:
  friend class MemoryChannel;
  static std::size_t Index(int printer);

  std::array<std::string, Count> streams_;
  std::array<int, Count> opened_{}, closed_{};
  CommandWait wait_;
};

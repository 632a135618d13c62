// A job handed to a printer command is given the document's name, and the print waits for the
// command with the user: after a few seconds the message row says "waiting for the printer
// command; A abandons", A (or a) ends the command, and every other key pressed meanwhile is
// taken and dropped, so that none is left over to take away the report that may follow.
#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "frame/printers.h"
#include "print/saved_rows.h"

struct Editor;

class CommandWaiting {
 public:
  static constexpr std::chrono::seconds NoticeAfter{3};

  explicit CommandWaiting(Editor& ed) : ed_(ed) {}
  // Called while the command runs: false abandons it.
  bool KeepWaiting(std::chrono::milliseconds waited);
  // The command has ended well: the message row as it was before the notice.
  void Ended();

 private:
  Editor& ed_;
  std::optional<SavedRows> messageRow_;
};

// Printer 1 to 3 for a job whose command, if it has one, is waited for so.
std::unique_ptr<PrinterChannel> OpenWatched(Editor& ed, int printer);

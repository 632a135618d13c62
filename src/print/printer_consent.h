// Opening a printer for a job: first the question whether a printer command may run when its
// settings are not the user's own (a CUST.QZ that came with the working folder), then the
// notice, once, that a command not allowed leaves the jobs in the printer's file, and the job
// itself, whose command the print waits for (print/command_waiting.h).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/printers.h"

struct Editor;

constexpr int PrinterCommandQuestionRecord = 117;

// A part of a command as the question shows it: its own characters, or a visible form of
// characters that show nothing of themselves (control characters as ^X, a long run of blanks
// as "<N blanks>"), drawn in a colour of its own.
struct ShownPart {
  std::string text;
  bool madeVisible = false;
};
std::vector<ShownPart> VisibleCommand(std::string_view command);

// Printer 1 to 3 for a job. A command the user has not yet answered for is shown whole with
// the question, folded over the rows above the message row where one row cannot hold it (one
// too long for even those is not run); Y and N are kept for that file, any other key refuses
// for this job alone. A refused command's jobs go to the printer's own file, which the message
// row names once after the job.
std::unique_ptr<PrinterChannel> OpenPrinter(Editor& ed, int printer);

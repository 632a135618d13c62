// Opening a printer for a job, after the question whether a printer command may run when its
// settings are not the user's own (a CUST.QZ that came with the working folder).
#pragma once
#include <memory>

#include "frame/printers.h"

struct Editor;

constexpr int PrinterCommandQuestionRecord = 117;

// Printer 1 to 3 for a job. A command the user has not yet answered for is shown on the
// message row with the question; Y and N are kept for that file, any other key refuses for
// this job alone. A refused command's jobs go to the printer's own file.
std::unique_ptr<PrinterChannel> OpenPrinter(Editor& ed, int printer);

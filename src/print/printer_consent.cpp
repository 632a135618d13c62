/*
 * Puts the question about a printer command on the message row when the printers name one still to
 * be allowed, waits for one key, and then opens the channel whatever the answer was.
 */
#include "print/printer_consent.h"

#include <string>

#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"

namespace {

// The question and as much of the command as the row holds.
std::string Question(Editor& ed, const std::string& command) {
  std::string record = ReadMessage(ed, PrinterCommandQuestionRecord);
  // A record of blanks alone becomes empty, since npos + 1 is 0.
  record.erase(record.find_last_not_of(' ') + 1);
  std::string text = record + " " + command;
  // Cut three characters short so the dots still fit.
  if (text.size() > Editor::BlankRow.size()) text = text.substr(0, Editor::BlankRow.size() - 3) + "...";
  return text;
}

}  // namespace

std::unique_ptr<PrinterChannel> OpenPrinter(Editor& ed, int printer) {
  if (const std::optional<std::string> command = ed.printers.CommandToAllow(printer)) {
    ClearMessageRow(ed);
    ed.screen.Write(Question(ed, *command));
    const uint8_t answer = WaitKey(ed);
    if (answer == 'Y' || answer == 'y' || answer == 'N' || answer == 'n') ed.printers.AllowCommands(answer == 'Y' || answer == 'y');
    ClearMessageRow(ed);
  }
  return ed.printers.Open(printer);
}

/*
 * Reads the kind of print, settles the range in the editor's block marks, and hands over to the
 * listing or colour print, which take their lines from those marks; the form feed stands apart.
 */
#include "print/print_command.h"

#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/key.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/printers.h"
#include "print/plain_listing.h"
#include "print/print_job.h"
#include "print/printer_consent.h"

namespace {

constexpr int KindOfPrintRecord = 108;

void SetPrintRange(Editor& ed) {
  FindLastLine(ed);
  // The end is settled first because the start is checked against it: with LastLine 40, marks 10
  // to 90 become 10 to 40, and 50 to 90 become 1 to 40.
  if (ed.BlockEnd == 0 || ed.LastLine < ed.BlockEnd) ed.BlockEnd = ed.LastLine;
  if (ed.BlockStart == 0 || ed.BlockEnd <= ed.BlockStart) ed.BlockStart = 1;
}

}  // namespace

Next PrintCommand(Editor& ed) {
  ShowMessage(ed, KindOfPrintRecord);
  const uint8_t answer = WaitKey(ed);
  if (answer == KeyChars::Esc) return Next::Restart;
  SetPrintRange(ed);
  if (answer == 'B' || answer == 'b') return PlainListing(ed);
  if (answer == 'C' || answer == 'c') return ColourPrint(ed);
  return Next::Restart;
}

Next FormFeed(Editor& ed) {
  const auto printer = OpenPrinter(ed, 1);
  printer->Send("\f\r\n");
  printer->Close();
  ShowKeptNotice(ed);  // no redraw follows to show it
  return Next::WaitForKeys;
}

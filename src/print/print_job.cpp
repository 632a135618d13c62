/*
 * Runs the colour print from its menu to the last copy. ColourPrint turns a digit key into a
 * ColourPrintJob, whose Run repeats whole passes over the block: StartCopyPass opens the printers
 * afresh, PrintCopyPass prints the lines and watches the keys, and PageFooter ends the last page.
 * Bytes waiting in pending_ go to every open channel at a Flush, so one must come before the
 * channels close or the output is lost to them.
 */
#include "print/print_job.h"

#include <optional>
#include <utility>

#include "files/number_text.h"
#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/key.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "print/page_layout.h"
#include "print/print_keywords.h"
#include "print/printer_consent.h"

namespace {

constexpr int FirstMenuRecord = 140, LastMenuRecord = 148;
constexpr int RedBorder = PcColour::Red;
constexpr int CancelColour = PcColour::Blinking + PcColour::LightRed;
constexpr int StatusRowOfJob = 2, KeysRow = 12, CopyRow = 13, CancelRow = 14;
constexpr int CancelledCopies = 9999;  // more than any document asks for: no further pass

void ShowSetUpScreen(Editor& ed) {
  Screen& screen = ed.screen;
  screen.SetColour(ed.DefaultColour, PcColour::Black, RedBorder);
  screen.ClearScreen();
  screen.Locate(1, 1);
  screen.Write(ed.clock.TimeText() + std::string(9, ' ') + Editor::ProgramTitle + std::string(3, ' ') + ed.clock.DateText());
  // Records 140 to 148 land on rows 3 to 11, just above KeysRow.
  for (int record = FirstMenuRecord; record <= LastMenuRecord; ++record) {
    screen.Locate(3 + record - FirstMenuRecord, 1);
    screen.Write(ReadMessage(ed, record));
  }
  ed.Beep();
}

// Option 4 prints on LPT1: and LPT2:, 5 on all three; 6 is the same as 1.
int EffectiveOption(int typed) { return typed == 6 ? 1 : typed; }
int PrinterCount(int option) { return option == 4 ? 2 : option == 5 ? 3 : 1; }

}  // namespace

Next ColourPrint(Editor& ed) {
  CheckBlock(ed);  // only a document without text fails it; the set-up goes on all the same
  // Any other key draws the menu again, with its beep, and waits anew.
  for (;;) {
    ShowSetUpScreen(ed);
    const uint8_t key = WaitKey(ed);
    if (key == KeyChars::Esc) return Next::Restart;
    if (key >= '1' && key <= '6') {
      ed.screen.Locate(KeysRow, 1);
      ed.screen.Write("C= Cancel remaining copies, W= open window, S= Shut print window");
      return ColourPrintJob(ed, key - '0').Run();
    }
  }
}

ColourPrintJob::ColourPrintJob(Editor& editor, int typedOption)
    : PrintPass(editor), typedOption_(typedOption), option_(EffectiveOption(typedOption)) {}

Next ColourPrintJob::Run() {
  try {
    for (;;) {
      StartCopyPass();
      if (!PrintCopyPass()) {
        copiesDone_ = 0;
        ed.CopiesText.clear();
        CloseChannels();  // nothing more: no footer, no form feed
        return Next::Restart;
      }
      // Counts copies on paper, not passes: with option 4 each pass adds 2, so a wish for 3 copies
      // ends after two passes with 4.
      copiesDone_ = CheckedInt16(copiesDone_ + PrinterCount(typedOption_));
      ed.screen.Locate(CopyRow, 1);
      ed.screen.Write(" End copy #" + ScreenNumber(copiesDone_));
      PageFooter(*this);
      if (copiesDone_ >= NumberValue(ed.CopiesText)) break;
      ed.Beep();
      windowRow_ = 0;
      SendToPrinters(std::string(9, '\a'));
      // Must come before StartCopyPass closes the channels, so that the footer and the bells still
      // reach this pass's printers.
      Flush();
    }
    Flush();
    CloseChannels();
  } catch (...) {
    // What was sent before the failure reaches the printers, as it would have reached paper.
    try {
      // A second failure here is swallowed, so that the first one is what the caller gets.
      Flush();
    } catch (...) {
    }
    throw;
  }
  ed.CopiesText = "0";
  copiesDone_ = 0;
  windowRow_ = 0;
  // The marks are cleared only when the job runs to its end, also after C; leaving with A keeps
  // them.
  ed.BlockStart = ed.BlockEnd = 0;
  ed.Beep();
  return Next::Restart;
}

void ColourPrintJob::StartCopyPass() {
  CloseChannels();
  // A fresh state makes each copy start like the first: FirstHeaderDone is false again, so
  // PageBreak puts no footer before the first header.
  pass = PassState{};
  // Options 1 to 3 name a single printer; 4 and 5 start at printer 1. Option 3 opens only printer
  // 3, option 4 opens 1 and 2.
  const int first = option_ <= 3 ? option_ : 1;
  for (int printer = first; printer < first + PrinterCount(option_); ++printer) channels_.push_back(OpenPrinter(ed, printer));
  SendToPrinters(PrinterCodes::Reset);
  ed.screen.HideCursor();
  ed.screen.SetColour(JobColour, PcColour::Black, RedBorder);
}

bool ColourPrintJob::PrintCopyPass() {
  for (int line = ed.BlockStart - 1;;) {
    Flush();
    const std::optional<Key> key = PollKey(ed);
    const uint8_t answer = key ? key->Char : 0;
    if (answer == 'w' || answer == 'W') ed.PrintWindowOpen = true;
    if (answer == 'S') ed.PrintWindowOpen = false;  // only the capital shuts it
    ShowStatus();
    if (answer == 'a' || answer == 'A') return false;
    if (answer == 'c' || answer == 'C') {
      ed.screen.Locate(CancelRow, 1);
      ed.screen.SetColour(CancelColour);
      ed.screen.Write("CANCEL ACTIVE");
      ed.screen.SetColour(JobColour);
      ed.CopiesText.clear();
      copiesDone_ = CancelledCopies;  // this copy pass still runs to its end
    }
    if (++line > ed.BlockEnd) return true;
    PrintLine(*this, line);
  }
}

void ColourPrintJob::ShowStatus() {
  Screen& screen = ed.screen;
  // The cursor goes back where it was, so that the status row does not disturb writing under way
  // elsewhere on the screen.
  const int row = screen.ScreenRow(), col = screen.ScreenCol();
  screen.Locate(StatusRowOfJob, 1);
  screen.Write(ed.clock.TimeText() + "   File = " + ed.CurrentName + "   Option =" + ScreenNumber(option_) +
               "   Copies = " + ed.CopiesText);
  screen.Locate(row, col);
}

void ColourPrintJob::Flush() {
  // pending_ is emptied before anything is sent: if a Send throws, the Flush in Run's handler
  // finds nothing and no printer gets the same bytes twice.
  const std::string bytes = std::exchange(pending_, {});
  if (bytes.empty()) return;
  for (const auto& channel : channels_) channel->Send(bytes);
}

void ColourPrintJob::CloseChannels() {
  // A channel leaves the list before it closes, so that a fault leaves none half closed.
  while (!channels_.empty()) {
    std::unique_ptr<PrinterChannel> channel = std::move(channels_.front());
    channels_.erase(channels_.begin());
    channel->Close();
  }
}

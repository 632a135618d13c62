/*
 * Runs the dialogue on the message row: each notice clears the row, which leaves black on red
 * current for the words that follow, and then sets the colours again. ShowMessage records in
 * PromptColumn where an answer belongs, and AskNumber returns there. Confirm and CheckBlock wait
 * for a key and leave their result in the editor as well as returning it.
 */
#include "frame/message_ops.h"

#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/pc_colour.h"
#include "frame/editor_undo.h"

namespace {

// The keys whose confirmation puts the document in memory aside (load, new, end, the personal
// files, resume and opening the archive): they say so when it is not saved. Ctrl-F7 only adds
// the block to the archive; the document stays.
bool PutsDocumentAside(const std::optional<Key>& key) {
  if (!key || !key->IsExtended()) return false;
  const int scan = key->Scan;
  const int addToArchive = ScanCodes::CtrlF1 + 6;
  // These are scan codes 64 (F6), 109 (Alt-F6), 113 (Alt-F10) and 94 to 101 without 100.
  return scan == ScanCodes::FunctionKey(6) || scan == ScanCodes::AltF1 + 5 || scan == ScanCodes::AltF1 + 9 ||
         (scan >= ScanCodes::CtrlF1 && scan <= ScanCodes::CtrlF1 + 7 && scan != addToArchive);
}

std::string ConfirmQuestion(const Editor& ed) {
  if (!PutsDocumentAside(ed.LastKey) || !HasUnsavedWork(ed)) return ed.ConfirmText;
  return ed.ConfirmText + (ed.ConfirmText.ends_with(' ') ? "(not saved) " : " (not saved)");
}

}  // namespace

void ClearMessageRow(Editor& ed) {
  ed.screen.Locate(MessageRow, 1);
  ed.screen.SetColour(PcColour::Black, PcColour::Red);
  ed.screen.Write(Editor::BlankRow);
  ed.screen.Locate(MessageRow, 1);
  ed.Beep();
}

void SayOnMessageRow(Editor& ed, const std::string& notice) {
  // Taken before ClearMessageRow moves the cursor.
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();
  ClearMessageRow(ed);
  ed.screen.Write(notice);
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.Locate(row, col);
}

void ShowMessage(Editor& ed, int number) {
  ed.MessageText = ReadMessage(ed, number);
  ClearMessageRow(ed);
  ed.screen.Write(ed.MessageText);
  ed.screen.SetColour(PcColour::LightGrey, PcColour::Black);
  const auto marker = ed.MessageText.find(PromptMarker);
  // The index counts from 0 and columns from 1: a marker at index 20 stands in column 21, so the
  // answer starts in column 22.
  ed.PromptColumn = static_cast<int16_t>(marker == std::string::npos ? 1 : marker + 2);
  ed.screen.Locate(MessageRow, ed.PromptColumn);
}

bool Confirm(Editor& ed, std::string_view text) {
  ed.ConfirmText = text;
  ClearMessageRow(ed);
  ed.screen.SetColour(PcColour::Blinking + PcColour::Red, PcColour::Black, PcColour::Red);
  ed.screen.Write(ConfirmQuestion(ed) + ":Confirm Y/N ?");
  const uint8_t answer = WaitKey(ed);
  ClearMessageRow(ed);
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black, PcColour::Blue);
  // WaitKey gives 0 for an extended key, so that too counts as no.
  ed.Confirmed = answer == 'Y' || answer == 'y';
  // After a yes the cursor stays on the message row, and the caller has to place it.
  if (!ed.Confirmed) {
    ed.screen.Locate(ed.CursorRow, ed.CursorCol);
    ed.screen.ShowCursor();
  }
  return ed.Confirmed;
}

bool BlockMarked(const Editor& ed) { return ed.BlockStart != 0 && ed.BlockEnd != 0 && ed.BlockStart <= ed.BlockEnd; }

bool CheckBlock(Editor& ed) {
  ed.BlockValid = BlockMarked(ed);
  if (!ed.BlockValid) {
    ClearMessageRow(ed);
    ed.screen.Write("Mark a block (F1 & F2) & retry.  Hit + now");
    WaitKey(ed);
  }
  // Reached with a valid block too, so the cursor returns to the edit position either way.
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  return ed.BlockValid;
}

int16_t AskNumber(Editor& ed) {
  for (int row : {23, 24, 25}) {
    ed.screen.Locate(row, 1);
    ed.screen.Write(Editor::BlankRow);
  }
  // Blanking the rows moved the cursor away from the prompt.
  ed.screen.Locate(MessageRow, ed.PromptColumn);
  return ReadNumber(ed);
}

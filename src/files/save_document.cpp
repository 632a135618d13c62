#include "files/save_document.h"

#include <string>

#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"

namespace {

void WriteUsedSlots(Editor& ed, LineWriter& writer, int first, int last, SlotPart part) {
  for (int i = first; i <= last; ++i) {
    if (IsVacant(ed.TextLines(i))) continue;
    if (part == SlotPart::Text)
      writer.WriteLine(ed.TextLines(i));
    else
      writer.WriteLine(EncodeColourLine(ed.ColourLines(i)));
  }
  writer.Close();
}

bool PartialSaveWanted(Editor& ed) {
  ed.screen.ClearScreen();
  ed.screen.Write("Partial save  [Y/N]? ");
  const std::string answer = ReadLine(ed);
  return answer == "Y" || answer == "y";
}

// From the point where F8 and the AutoSave meet: CurrentName is the name to write under.
Next WriteDocument(Editor& ed) {
  FindLastLine(ed);
  LineWriter text(ed.disk, ed.CurrentName, WriteMode::Create);
  if (ed.BlockStart == 0 || ed.BlockEnd == 0 || !PartialSaveWanted(ed)) {
    ed.BlockStart = 1;
    ed.BlockEnd = ed.LastLine;
  }
  WriteUsedSlots(ed, text, ed.BlockStart, ed.BlockEnd, SlotPart::Text);
  ed.AutoSaveCount = 0;
  ed.Beep();
  ClearMessageRow(ed);
  ed.screen.Write("Your work was saved in  " + ed.CurrentName);
  // A document saved under a name beginning with "!" has no colour file.
  if (ed.CurrentName.front() != '!') {
    LineWriter colours(ed.disk, ColourFileName(ed.CurrentName), WriteMode::Create);
    WriteUsedSlots(ed, colours, ed.BlockStart, ed.BlockEnd, SlotPart::Colours);
  }
  ed.BlockStart = 0;
  ed.BlockEnd = 0;
  ed.AutoSaveCount = 0;
  if (ed.AutoSaveDue == 1) ed.screen.Write(" (AutoSave). In case of problems, load AS. Now go on");
  ed.screen.Locate(ed.CursorRow, ed.CursorCol, true);
  ed.screen.SetColour(7, 0);
  if (ed.AutoSaveDue != 1) return Next::Restart;
  ed.AutoSaveDue = 0;
  ed.BlockStart = ed.SavedBlockStart;
  ed.BlockEnd = ed.SavedBlockEnd;
  return Next::Dispatch;
}

}  // namespace

void WriteUsedSlots(Editor& ed, std::string_view name, int first, int last, SlotPart part) {
  LineWriter writer(ed.disk, name, WriteMode::Create);
  WriteUsedSlots(ed, writer, first, last, part);
}

Next SaveDocument(Editor& ed) {
  if (IsPersonalName(ed.CurrentName)) return Next::WaitForKeys;
  ed.ConfirmText = "Save";
  Confirm(ed);
  if (!ed.Confirmed) return Next::WaitForKeys;
  ShowMessage(ed, SavePromptRecord);
  ed.screen.Write(ed.LoadedName + " ");
  const std::string typed = ReadLine(ed);
  ed.CurrentName = typed.empty() ? ed.LoadedName : typed;
  return WriteDocument(ed);
}

Next AutoSave(Editor& ed) { return WriteDocument(ed); }

Next AutoSaveResidentFile(Editor& ed) {
  FindLastLine(ed);
  WritePair(ed, ed.ResidentName, 1, ed.LastLine);
  ed.AutoSaveCount = 0;
  ShowMessage(ed, ResidentAutoSaveRecord);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol, true);
  return Next::Dispatch;
}

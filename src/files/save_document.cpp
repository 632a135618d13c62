#include "files/save_document.h"

#include <string>
#include <string_view>

#include "files/document_pair.h"
#include "files/line_file.h"
#include "files/load_document.h"
#include "files/text_file.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/pc_colour.h"
#include "frame/short_name.h"
#include "frame/message_ops.h"

namespace {

bool PartialSaveWanted(Editor& ed) {
  ed.screen.ClearScreen();
  ed.screen.Write("Partial save  [Y/N]? ");
  const std::string answer = ReadLine(ed);
  return answer == "Y" || answer == "y";
}

// From the point where F8 and the AutoSave meet: CurrentName is the name to write under.
// The range written is the block or the whole document; the marks change only once the
// pair is written, so a failed save leaves them as they were.
Next WriteDocument(Editor& ed) {
  CheckPairName(ed.CurrentName);
  FindLastLine(ed);
  int first = ed.BlockStart, last = ed.BlockEnd;
  if (ed.BlockStart == 0 || ed.BlockEnd == 0 || !PartialSaveWanted(ed)) {
    first = 1;
    last = ed.LastLine;
  }
  // A plain text goes back in its own form while it is plain; AS is always a pair.
  const TextForm* form = ed.AutoSaveDue == 1 ? nullptr : PlainTextForm(ed);
  const bool whole = first == 1 && last == ed.LastLine;
  if (form && StaysPlain(ed, *form, ed.CurrentName, first, last)) {
    WritePlainText(ed, *form, ed.CurrentName, first, last);
  } else {
    // A document saved under a name beginning with "!" has no colour file.
    WritePair(ed, ed.CurrentName, first, last, VacantSlots::Skipped);
    // Its colour file beside it, the loaded text is a pair from now on.
    if (form && whole && SameFile(ed.CurrentName, ed.LoadedName)) ForgetPlainText(ed, ed.LoadedName);
  }
  // An AutoSave is a safety copy under AS: the document still waits to be saved as itself.
  if (whole && ed.AutoSaveDue != 1) ed.Journal.NoteSaved(ed.CurrentName);
  ed.AutoSaveCount = 0;
  ed.Beep();
  ClearMessageRow(ed);
  ed.screen.Write("Your work was saved in  " + ed.CurrentName);
  ed.BlockStart = 0;
  ed.BlockEnd = 0;
  if (ed.AutoSaveDue == 1) ed.screen.Write(" (AutoSave). In case of problems, load AS. Now go on");
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor();
  ed.screen.SetColour(PcColour::LightGrey, PcColour::Black);
  if (ed.AutoSaveDue != 1) {
    ed.KeptNotice = "Your work was saved in  " + ed.CurrentName;
    return Next::Restart;
  }
  ed.AutoSaveDue = 0;
  ed.BlockStart = ed.SavedBlockStart;
  ed.BlockEnd = ed.SavedBlockEnd;
  return Next::Dispatch;
}

bool SameName(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

// A question on the message row, answered with one key.
bool Yes(Editor& ed, const std::string& question) {
  ClearMessageRow(ed);
  ed.screen.Write(question);
  const uint8_t answer = WaitKey(ed);
  return answer == 'Y' || answer == 'y';
}

// The document came from a file that did not fit: writing it back over that file would
// lose the rest, so that is asked once more, with the counts.
bool OverwriteOfLossAccepted(Editor& ed) {
  const Editor::LoadLoss& loss = ed.LastLoadLoss;
  if (loss.leftOut == 0 && loss.cut == 0 && loss.replaced == 0) return true;
  if (!SameName(ed.CurrentName, loss.name) || !SameName(ed.LoadedName, loss.name)) return true;
  if (loss.leftOut == 0 && loss.cut == 0)
    return Yes(ed, WithCount(ReadMessage(ed, SaveOverReplacedRecord), loss.replaced) + " Y/N ?");
  return Yes(ed, WithLoss(ReadMessage(ed, SaveOverLossRecord), loss) + " Y/N ?");
}

// A save under the name of another document that exists replaces it: that is asked once more.
// The document's own names (the one it was loaded or last saved under) do not ask.
bool ReplaceOfOtherAccepted(Editor& ed, const std::string& previousName) {
  CheckPairName(ed.CurrentName);
  // Without AutoSave, AS is another editor's: not this document's own.
  const bool anotherEditorsPair = !ed.AutoSaveAllowed && SameFile(ed.CurrentName, AutoSaveName);
  if (!anotherEditorsPair && (SameFile(ed.CurrentName, ed.LoadedName) || SameFile(ed.CurrentName, previousName)))
    return true;
  const bool hasColourFile = !ParseShortName(ed.CurrentName).name.starts_with('!');
  if (!ed.disk.Exists(ed.CurrentName) && !(hasColourFile && ed.disk.Exists(ColourFileName(ed.CurrentName))))
    return true;
  return Yes(ed, UpperCase(ed.CurrentName) + " " + TrimmedMessage(ed, ReplaceOtherRecord));
}

}  // namespace

Next SaveDocument(Editor& ed) {
  if (ed.ReadOnly) {  // asked for at the start: said as such, not as a disk's fault
    ShowMessage(ed, ReadOnlySaveRecord);
    WaitKey(ed);
    return Next::Restart;
  }
  if (IsPersonalName(ed.CurrentName)) return RefusePersonalName(ed);
  if (!Confirm(ed, "Save")) return Next::WaitForKeys;
  ShowMessage(ed, SavePromptRecord);
  ed.screen.Write(ed.LoadedName + " ");
  const std::optional<std::string> typed = ReadAnswer(ed);
  if (!typed) return Next::Restart;  // Esc: nothing saved, nothing changed
  const std::string previousName = ed.CurrentName;
  try {
    // The file of that name in any case, when there is one: its name as on the disk.
    ed.CurrentName = ed.disk.NameOnDisk(typed->empty() ? ed.LoadedName : *typed);
    if (!OverwriteOfLossAccepted(ed) || !ReplaceOfOtherAccepted(ed, previousName)) {
      ed.CurrentName = previousName;
      return Next::Restart;
    }
    return WriteDocument(ed);
  } catch (const ErrorNumber&) {
    ed.CurrentName = previousName;  // the document is still the one it was
    throw;
  }
}

Next AutoSave(Editor& ed) { return WriteDocument(ed); }

Next AutoSaveResidentFile(Editor& ed) {
  FindLastLine(ed);
  WritePair(ed, ed.ResidentName, 1, ed.LastLine, VacantSlots::Written);
  ed.AutoSaveCount = 0;
  ShowMessage(ed, ResidentAutoSaveRecord);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor();
  return Next::Dispatch;
}

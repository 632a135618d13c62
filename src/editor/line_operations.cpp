#include "editor/line_operations.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/page_display.h"
#include "files/document_pair.h"
#include "files/line_file.h"
#include "files/number_text.h"
#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"

namespace {

constexpr const char* DemonstrationMarker = "!DSKTYPE";

// Used lines from `first` on, up to the first vacant one, looking at no more than `limit`.
int CountUsedLines(const Editor& ed, int first, int limit) {
  int n = 0;
  while (n < limit && !IsVacant(ed.TextLines(first + n))) ++n;
  return n;
}

void CopySlot(Editor& ed, int from, int to) {
  ed.TextLines.Set(to, ed.TextLines(from));
  ed.ColourLines.Set(to, ed.ColourLines(from));
}

int16_t ClampedLine(int line) { return static_cast<int16_t>(std::clamp(line, INT16_MIN, INT16_MAX)); }

Next MoveView(Editor& ed, int topOffset) {
  ed.TopOffset = ClampedLine(topOffset);
  return Next::Restart;
}

// A marker file whose first line reads 1 selects the demonstration and is kept; any other
// is removed.
bool DemonstrationSelected(Editor& ed) {
  // The folder must take new files: tried with a file that is never put in place, whose
  // temporary has a name of this process alone, so that starts at the same moment in one
  // folder cannot remove each other's test file. A folder not to be written (read-only, or
  // -R) is not tested: only a marker already there counts.
  if (!ed.FolderUntouched()) ed.disk.OpenWrite(DemonstrationMarker, WriteMode::Create)->Finish();
  if (!ed.disk.Exists(DemonstrationMarker)) return false;
  try {
    {
      LineReader marker(ed.disk, DemonstrationMarker);
      if (!marker.Ended() && NumberValue(marker.ReadLine()) == 1) return true;
    }
    if (!ed.FolderUntouched()) ed.disk.Delete(DemonstrationMarker);
  } catch (const ErrorNumber& error) {
    if (error.number != Errors::FileNotFound) throw;  // another start removed it first
  }
  return false;
}

}  // namespace

bool MakeRoomBelow(Editor& ed, int line, int count) {
  // Painting turns the vacant slots it shows into blank lines; those after the last line of
  // text are room all the same, or paging through a document would use the room up.
  int lastText = ed.Capacity;
  while (lastText >= 1 && (IsVacant(ed.TextLines(lastText)) || ed.TextLines(lastText) == BlankLine)) --lastText;
  const auto isRoom = [&](int slot) { return slot > lastText || IsVacant(ed.TextLines(slot)); };
  // Never into the reserve: a load takes no more than the lines before it, so a line moved
  // there would be saved and then left out.
  std::vector<int> room;
  for (int i = line + 1; i <= LastUsableLine(ed) && static_cast<int>(room.size()) < count; ++i)
    if (isRoom(i)) room.push_back(i);
  if (static_cast<int>(room.size()) < count) return false;
  // From the last free slot back, each run of used lines moves down past the free slots
  // gathered after it, so that they end up together below `line`.
  for (int k = count - 1; k >= 0; --k) {
    const int gathered = count - k;  // from room[k] on
    RotateLines(ed, k == 0 ? line + 1 : room[k - 1] + 1, room[k] + gathered - 1, gathered);
  }
  for (int to = line + count; to > line; --to) CopySlot(ed, line, to);
  if (ed.CursorRow == LastEditRow) ed.TopOffset = ClampedLine(ed.TopOffset + LastEditRow * count);
  return true;
}

void ShowNoRoom(Editor& ed) {
  ClearMessageRow(ed);
  ed.screen.WriteLine("INSERT:NO ROOM");
}

bool OpenLineBelowInner(Editor& ed) {
  if (MakeRoomBelow(ed, ed.CurrentLine, 1)) return true;
  ShowNoRoom(ed);
  return false;
}

void CursorToLine(Editor& ed, int line) { ed.screen.Locate(line - ed.TopOffset, 1); }

Next OpenLineBelow(Editor& ed) {
  if (!OpenLineBelowInner(ed)) return Next::Home;
  const int opened = ed.CurrentLine + 1;
  ed.TextLines.Set(opened, BlankLine);
  ed.ColourLines.Set(opened, UniformColour(ed.DefaultColourCode));
  RedrawScreen(ed);
  CursorToLine(ed, opened);
  ed.screen.ShowCursor();
  return Next::StatusRefresh;
}

Next DeleteLine(Editor& ed) {
  ed.DeletedLine = StoredLineAt(ed, ed.CurrentLine);
  const int n = CountUsedLines(ed, ed.CurrentLine, ed.Capacity - ed.CurrentLine);
  if (n == 0) return Next::StatusRefresh;
  // The lines below move up a slot, and the slot after them keeps what it held.
  const int after = ed.CurrentLine + n;
  RotateLines(ed, ed.CurrentLine, after, -1);
  CopySlot(ed, after - 1, after);
  RedrawScreen(ed);
  ed.screen.Locate(ed.CursorRow, 1);
  ed.screen.ShowCursor();
  return Next::StatusRefresh;
}

bool PageCanMoveOn(const Editor& ed) { return ed.TopOffset + LastEditRow + 1 <= LastUsableLine(ed); }

Next MovePageOn(Editor& ed) {
  if (!PageCanMoveOn(ed)) {
    ed.Beep();
    ed.screen.Locate(LastEditRow, MaxLineLength);
    return Next::StatusRefresh;
  }
  ++ed.TopOffset;
  RedrawScreen(ed);
  ed.screen.Locate(LastEditRow, 1);
  ed.screen.ShowCursor();
  return Next::StatusRefresh;
}

void ShowLineOnRow(Editor& ed, int line, int row) {
  if (line > ed.TopOffset && line <= ed.TopOffset + LastEditRow) return;
  ed.TopOffset = ClampedLine(std::max(line - row, 0));
}

Next PageUp(Editor& ed) { return MoveView(ed, std::max(ed.TopOffset - ed.PageStep, 0)); }

Next PageDown(Editor& ed) { return MoveView(ed, std::min(ed.TopOffset + ed.PageStep, ed.Capacity - LastEditRow)); }

Next TopOfDocument(Editor& ed) { return MoveView(ed, 0); }

Next EndOfDocument(Editor& ed) {
  FindLastLine(ed);
  return MoveView(ed, ed.LastLine - 1);
}

Next CurrentLineToTop(Editor& ed) { return MoveView(ed, ed.TopOffset + ed.CursorRow - 1); }

Next SetBookmark(Editor& ed) {
  ed.Bookmark = static_cast<int16_t>(ed.CurrentLine - 1);
  ed.Beep();
  return Next::WaitForKeys;
}

Next GoToBookmark(Editor& ed) { return MoveView(ed, ed.Bookmark); }

Next NewDocument(Editor& ed, bool waitForKey) {
  ClearDocument(ed);
  ed.Journal.NoteSaved(AutoSaveName);  // nothing is lost by putting it aside
  ed.TopOffset = 0;
  ed.CurrentName = AutoSaveName;
  ed.LoadedName = AutoSaveName;
  ed.ResidentName = AutoSaveName;
  if (DemonstrationSelected(ed)) return Next::Demonstration;
  if (waitForKey) WaitKey(ed);
  return Next::Restart;
}

Next ConfirmNewDocument(Editor& ed) {
  // A new document is named AS, where the main document waits while a personal file is open:
  // the main document would be lost at the next AutoSave.
  if (IsPersonalName(ed.ResidentName)) {
    ShowMessage(ed, NewInPersonalFileRecord);
    WaitKey(ed);
    return Next::Restart;
  }
  if (!Confirm(ed, "New:are you sure!")) {
    ed.Beep();
    return Next::WaitForKeys;
  }
  ed.AutoSaveCount = 0;
  return NewDocument(ed, false);
}

#include "commands/clipboard.h"

#include <optional>
#include <string>

#include "commands/block_marks.h"
#include "editor/line_operations.h"
#include "files/document_pair.h"
#include "files/work_files.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/short_name.h"

namespace {

const std::string ClipboardName = WorkFileName("SAV");

int BlockLength(const Editor& ed) { return ed.BlockEnd - ed.BlockStart + 1; }

// The confirmation and the block check: where the command ends when it goes no further.
std::optional<Next> Refusal(Editor& ed, const char* confirmText) {
  if (!Confirm(ed, confirmText)) return Next::Restart;
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  return std::nullopt;
}

// The block written to the clipboard pair and read back from it, vacant slots included.
PairLines ThroughClipboard(Editor& ed) {
  FindLastLine(ed);
  WritePair(ed, ClipboardName, ed.BlockStart, ed.BlockEnd, VacantSlots::Written);
  const auto length = static_cast<std::size_t>(BlockLength(ed));
  PairLines lines = ReadPairLines(ed.disk, ClipboardName, length);
  if (lines.text.size() != length) throw ErrorNumber{Errors::ReadPastEnd};
  return lines;
}

// The lines go in below `line`, each making room as F3 does, and the page shows them; false
// (nothing changed) without room.
bool InsertBelow(Editor& ed, int line, const PairLines& lines) {
  const int16_t topBefore = ed.TopOffset;
  if (!MakeRoomBelow(ed, line + 1, static_cast<int>(lines.text.size()))) return false;
  PutPairLines(ed, line + 1, lines);
  ed.TopOffset = topBefore;
  ShowLineOnRow(ed, line + 1, 1);
  return true;
}

Next Done(Editor& ed) {
  ClearBlockMarks(ed);
  return Next::Restart;
}

}  // namespace

Next CopyBlock(Editor& ed) {
  if (const auto refused = Refusal(ed, "copy")) return *refused;
  const WorkFiles clipboard(ed.disk, {ClipboardName, ColourFileName(ClipboardName)});
  const PairLines lines = ThroughClipboard(ed);
  if (!InsertBelow(ed, ed.CurrentLine, lines)) throw ErrorNumber{Errors::LinesDoNotFit};
  return Done(ed);
}

Next MoveBlock(Editor& ed) {
  if (const auto refused = Refusal(ed, "move")) return *refused;
  // Below the same text line as before: above the cursor the block's removal moves it up.
  const int below = ed.BlockStart < ed.CurrentLine ? ed.CurrentLine - BlockLength(ed) : ed.CurrentLine;
  if (below < 0) {
    ShowMessage(ed, MoveInsideBlockRecord);
    WaitKey(ed);
    return Next::Restart;
  }
  const WorkFiles clipboard(ed.disk, {ClipboardName, ColourFileName(ClipboardName)});
  const PairLines lines = ThroughClipboard(ed);
  const LineSlots text = ed.TextLines, colours = ed.ColourLines;
  DeleteBlockLines(ed);
  if (!InsertBelow(ed, below, lines)) {
    ed.TextLines = text;
    ed.ColourLines = colours;
    throw ErrorNumber{Errors::LinesDoNotFit};
  }
  return Done(ed);
}

#include "commands/merge.h"

#include <algorithm>
#include <optional>
#include <string>

#include "files/document_pair.h"
#include "files/line_file.h"
#include "files/load_document.h"
#include "editor/line_operations.h"
#include "files/work_files.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/short_name.h"

namespace {

const std::string WorkName = WorkFileName("WRK");
// The merged lines may not reach past this many lines before the end of the store.
constexpr int MergeMargin = 9;

}  // namespace

Next MergeDocument(Editor& ed) {
  if (!Confirm(ed, "merge")) return Next::WaitForKeys;
  FindLastLine(ed);
  const int cursorLine = ed.CurrentLine;
  const int tailLength = std::max(ed.LastLine - cursorLine, 0);
  // Without a tail no work file is written, and none of that name is deleted.
  std::optional<WorkFiles> work;
  if (tailLength > 0) {
    work.emplace(ed.disk, std::initializer_list<std::string>{WorkName, ColourFileName(WorkName)});
    WritePair(ed, WorkName, cursorLine + 1, ed.LastLine, VacantSlots::Written);
  }
  ShowMessage(ed, LoadPromptRecord);
  const std::optional<std::string> answer = ReadAnswer(ed);
  if (!answer) return Next::Restart;  // Esc: nothing merged
  const std::string& name = *answer;
  // The merged lines end by Capacity - MergeMargin, and the tail after them before the reserve.
  const int room = std::min(ed.Capacity - MergeMargin - cursorLine, LastUsableLine(ed) - cursorLine - tailLength);
  LinesRead text = ReadLines(ed.disk, name, static_cast<std::size_t>(std::max(room, 0)));
  if (!text.complete) {
    ShowMessage(ed, MergeFullRecord);
    WaitKey(ed);
    return Next::Restart;
  }
  PairLines merged{std::move(text.lines), {}};
  try {
    merged.colours = ReadColourStrings(ed.disk, ColourFileName(name), merged.text.size());
  } catch (const ErrorNumber&) {
    // A missing or unreadable colour file leaves the merged lines in the default colour.
  }
  PairLines tail;
  if (tailLength > 0) tail = ReadPairLines(ed.disk, WorkName, static_cast<std::size_t>(tailLength));
  if (tail.text.size() != static_cast<std::size_t>(tailLength)) throw ErrorNumber{Errors::ReadPastEnd};
  PutPairLines(ed, cursorLine + 1, merged);
  PutPairLines(ed, cursorLine + 1 + static_cast<int>(merged.text.size()), tail);
  if (!merged.text.empty()) ShowLineOnRow(ed, cursorLine + 1, 1);
  return Next::Restart;
}

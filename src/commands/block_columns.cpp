#include "commands/block_columns.h"

#include <algorithm>
#include <string>

#include "commands/block_marks.h"
#include "commands/colour_strings.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"

namespace {

constexpr int OverwriteRecord = 137, DeleteCountRecord = 138, InsertCountRecord = 139;
constexpr int MaxMovedWidth = 40;

template <typename Edit>
void ForEachBlockLine(Editor& ed, Edit edit) {
  for (int line = ed.BlockStart; line <= ed.BlockEnd; ++line) EditLine(ed, line, edit);
}

// A count typed at the prompt of the record; a negative one cannot be a number of columns.
std::size_t AskCount(Editor& ed, int record) {
  ShowMessage(ed, record);
  const int16_t count = AskNumber(ed);
  if (count < 0) throw ErrorNumber{Errors::IllegalArgument};
  return static_cast<std::size_t>(count);
}

// The `width` characters from index `from` go in front of index `at`, which lies outside
// them; a broken colour string shorter than that is moved as far as it reaches.
void MoveStretch(std::string& s, std::size_t from, std::size_t width, std::size_t at) {
  const std::size_t end = std::min(from + width, s.size());
  if (from >= end) return;
  const auto begin = s.begin();
  auto index = [&](std::size_t i) { return begin + static_cast<std::ptrdiff_t>(std::min(i, s.size())); };
  if (at < from)
    std::rotate(index(at), index(from), index(end));
  else
    std::rotate(index(from), index(end), index(at));
}

std::size_t CursorIndex(const Editor& ed) { return static_cast<std::size_t>(ed.CursorCol - 1); }

Next BlockChanged(Editor& ed) {
  ClearBlockMarks(ed);
  return Next::Restart;
}

}  // namespace

Next OverwriteBlockColumn(Editor& ed) {
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  ShowMessage(ed, OverwriteRecord);
  const std::string written = ReadLine(ed);
  const std::size_t at = CursorIndex(ed);
  ForEachBlockLine(ed, [&](std::string& text, std::string&) {
    if (at + written.size() < text.size()) text.replace(at, written.size(), written);
  });
  return BlockChanged(ed);
}

Next DeleteBlockColumns(Editor& ed) {
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  const std::size_t count = AskCount(ed, DeleteCountRecord);
  const std::size_t at = CursorIndex(ed);
  ForEachBlockLine(ed, [&](std::string& text, std::string& colours) {
    if (at + count > text.size()) return;
    text.erase(at, count);
    if (IsPerCharacter(colours)) EraseColours(colours, at, count);
  });
  return BlockChanged(ed);
}

Next InsertBlockColumns(Editor& ed) {
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  const std::size_t count = AskCount(ed, InsertCountRecord);
  const std::string filler(count, NewTextColour);
  const std::size_t at = CursorIndex(ed);
  ForEachBlockLine(ed, [&](std::string& text, std::string& colours) {
    if (at + 2 > text.size() || text.size() + count > MaxLineLength) return;
    text.insert(at, count, ' ');
    if (IsPerCharacter(colours)) InsertColours(colours, at, filler);
  });
  return BlockChanged(ed);
}

Next MoveBlockColumns(Editor& ed) {
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  const int width = ed.BlockEndCol - ed.BlockStartCol + 1;
  if (width < 1 || width > MaxMovedWidth) return Next::Restart;
  // On or inside the stretch the insertion and the removal would overlap.
  if (ed.CursorCol >= ed.BlockStartCol && ed.CursorCol <= ed.BlockEndCol) {
    ed.Beep();
    return Next::WaitForKeys;
  }
  const auto from = static_cast<std::size_t>(ed.BlockStartCol - 1);
  const auto stretchEnd = static_cast<std::size_t>(ed.BlockEndCol);
  ForEachBlockLine(ed, [&](std::string& text, std::string& colours) {
    if (text.size() < stretchEnd) return;
    // Beyond the end of the text the stretch goes to the end, in text and colours alike.
    const std::size_t at = std::min(CursorIndex(ed), text.size());
    MoveStretch(text, from, static_cast<std::size_t>(width), at);
    if (IsPerCharacter(colours)) MoveStretch(colours, from, static_cast<std::size_t>(width), at);
  });
  return BlockChanged(ed);
}

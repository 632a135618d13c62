#include "soak/invariants.h"

#include <algorithm>

#include "editor/page_display.h"
#include "files/line_file.h"
#include "frame/editor_undo.h"

namespace {

constexpr int LastColour = 31, LastUniformCode = UniformBase + LastColour;

// Every byte a colour 0..31; one pass without branches, which the compiler vectorises.
bool AllColours(std::string_view colours) {
  // Gathers the bits above the low five: 31 adds nothing, while 32 leaves 32 behind, and one such
  // byte is enough to make the result non-zero.
  unsigned above = 0;
  for (char c : colours) above |= static_cast<uint8_t>(c) & ~static_cast<unsigned>(LastColour);
  return above == 0;
}

std::string Slot(int n) { return "slot " + std::to_string(n); }

std::string CheckLine(const Editor& ed, int n, bool longLinesAllowed) {
  const std::string_view text = ed.TextLines(n);
  const std::string_view colours = ed.ColourLines(n);
  if (colours.empty()) return "colours: " + Slot(n) + " has no colour string";
  const auto first = static_cast<uint8_t>(colours[0]);
  if (IsUniform(first)) {
    if (first > LastUniformCode) return "paint: " + Slot(n) + " has the uniform code " + std::to_string(first);
  } else {
    if (colours.size() < text.size()) return "colours: " + Slot(n) + " has fewer colours than characters";
    if (!AllColours(std::string_view(colours).substr(0, text.size())))
      return "paint: " + Slot(n) + " has a colour above " + std::to_string(LastColour);
  }
  if (text.size() > MaxLineLength && !longLinesAllowed)
    return "length: " + Slot(n) + " has " + std::to_string(text.size()) + " characters";
  return "";
}

std::string CheckStore(const Editor& ed, const OutsideSlots& outside, bool longLinesAllowed, bool wholeStore) {
  // A load grows the store for a file that needs more room; nothing makes it smaller.
  if (ed.Capacity < outside.capacity || ed.Capacity > MaxCapacity) return "store: Capacity shrank or passed the largest";
  if (!wholeStore) {
    // The lines a key changes most: those on the page, and the current one.
    for (int n = std::max(ed.TopOffset + 1, 1); n <= std::min(ed.TopOffset + LastEditRow, static_cast<int>(ed.Capacity)); ++n)
      if (std::string broken = CheckLine(ed, n, longLinesAllowed); !broken.empty()) return broken;
    if (ed.CurrentLine < 1 || ed.CurrentLine > ed.Capacity) return "";
    return CheckLine(ed, ed.CurrentLine, longLinesAllowed);
  }
  for (int n = 0; n <= ed.TextLines.Last(); n = n == 0 ? ed.Capacity + 1 : n + 1) {
    const std::size_t at = n == 0 ? 0 : static_cast<std::size_t>(n - ed.Capacity);
    if (ed.TextLines(n) != outside.texts[at] || ed.ColourLines(n) != outside.colours[at])
      return "store: " + Slot(n) + ", outside the document, changed";
  }
  for (int n = 1; n <= ed.Capacity; ++n)
    if (std::string broken = CheckLine(ed, n, longLinesAllowed); !broken.empty()) return broken;
  return "";
}

std::string CheckView(const Editor& ed) {
  // The highest offset allowed puts the last slot on the last edit row: with Capacity 100 and a
  // page of 20 rows it would be 80.
  if (ed.TopOffset < 0 || ed.TopOffset > ed.Capacity - LastEditRow)
    return "view: TopOffset " + std::to_string(ed.TopOffset) + " lies outside the store";
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();
  if (row > LastEditRow)
    return "cursor: at row " + std::to_string(row) + ", column " + std::to_string(col) + " while keys are awaited";
  return "";
}

// A number right-aligned in four places and a space, as row 24 shows the line and column; a
// fifth digit takes the space.
std::string Field(int number) {
  std::string digits = std::to_string(number);
  return (std::string(digits.size() < 4 ? 4 - digits.size() : 0, ' ') + digits + " ").substr(0, 5);
}

// Row and column count from 1, the screen's arrays from 0; a stretch that runs past the last
// column comes back shorter.
std::string RowText(const Editor& ed, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length && c <= Screen::Cols; ++c)
    text += static_cast<char>(ed.screen.Shown()[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)].ch);
  return text;
}

std::string CheckStatus(const Editor& ed, Next cameFrom) {
  // The mark of unsaved work is right after every key, whatever the command did to row 24.
  if (const std::optional<bool> mark = UnsavedMarkShown(ed); mark && *mark != HasUnsavedWork(ed))
    return std::string("mark: row 24 ") + (*mark ? "shows" : "does not show") + " the mark of unsaved work";
  if (cameFrom != Next::StatusRefresh && cameFrom != Next::Home && cameFrom != Next::Restart) return "";
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();
  // Ten characters in all: TopOffset 10 with the cursor at row 5, column 7 gives 15 and 7, each
  // right-aligned in its own field of five.
  const std::string figures = Field(ed.TopOffset + row) + Field(col);
  if (ed.CurrentLine != ed.TopOffset + row || RowText(ed, StatusRow, 1, 10) != figures)
    return "status: row 24 shows \"" + RowText(ed, StatusRow, 1, 10) + "\" at line " +
           std::to_string(ed.TopOffset + row) + ", column " + std::to_string(col);
  if (RowText(ed, StatusRow, 40, 8) != ed.clock.TimeText()) return "status: row 24 does not show the time";
  if (cameFrom != Next::Restart) return "";
  const std::string mark = HasUnsavedWork(ed) ? "*" : "";
  // Counted afresh here, so that a line written past the store's own count is found.
  int used = 0;
  for (int n = 1; n <= ed.Capacity; ++n) used += static_cast<int>(ed.TextLines(n).size() + ed.ColourLines(n).size());
  // Room for a text and a colour string of 81 bytes each in slots 0..Capacity, less what is used:
  // with Capacity 100 that is 16362, and 400 used bytes leave 15962. Overlong lines could use more
  // than there is, so the figure stops at 0.
  const int free = std::max((ed.Capacity + 1) * 2 * (MaxLineLength + 1) - used, 0);
  // Cut to the 28 columns from 12 to 39, as the time starts at column 40. A shorter text is
  // compared over its own length alone.
  const std::string name = ("file=" + ed.CurrentName + mark + " " + std::to_string(free) + " ").substr(0, 28);
  if (RowText(ed, StatusRow, 12, static_cast<int>(name.size())) != name)
    return "status: row 24 does not show the name " + ed.CurrentName + " after a redraw";
  if (RowText(ed, StatusRow, 50, 21) != std::string(Editor::ProgramTitle) + ed.ModeLabel)
    return "status: row 24 does not show the title and mode after a redraw";
  return "";
}

}  // namespace

OutsideSlots::OutsideSlots(const Editor& ed) : capacity(ed.Capacity) {
  texts.emplace_back(ed.TextLines(0));
  colours.emplace_back(ed.ColourLines(0));
  for (int n = ed.Capacity + 1; n <= ed.TextLines.Last(); ++n) {
    texts.emplace_back(ed.TextLines(n));
    colours.emplace_back(ed.ColourLines(n));
  }
}

std::string CheckBetweenKeys(const Editor& ed, const OutsideSlots& outside, Next cameFrom, bool longLinesAllowed,
                             bool wholeStore) {
  // The edit loop reports such a fault and goes on; for the soak it is a failure all the same.
  if (!ed.LastProgramFault.empty()) return "exception: " + ed.LastProgramFault;
  std::string broken = CheckStore(ed, outside, longLinesAllowed, wholeStore);
  if (broken.empty()) broken = CheckView(ed);
  if (broken.empty()) broken = CheckStatus(ed, cameFrom);
  return broken;
}

std::string CheckSavedPairsLoad(int capacity, Disk& disk, const std::vector<std::string>& pairs) {
  for (const std::string& name : pairs) {
    // A personal file or the archive, which grows at its end, comes back into the whole store
    // but its last slot; any other document through a load.
    const bool personal = name.starts_with("C:") && IsPersonalName(name.substr(2));
    const int taken = personal ? capacity - 1 : capacity - ReserveLines;
    LineReader text(disk, name);
    int lines = 0;
    for (; !text.Ended(); ++lines) text.ReadLine();
    if (lines > taken)
      return "saved: " + name + " holds " + std::to_string(lines) + " lines, and reading it back takes " +
             std::to_string(taken);
  }
  return "";
}

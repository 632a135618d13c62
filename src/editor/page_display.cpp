#include "editor/page_display.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

#include "files/number_text.h"
#include "files/text_file.h"
#include "frame/editor.h"
#include "editor/key_help.h"
#include "frame/error_number.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "frame/editor_undo.h"

namespace {

// A number right-aligned in four places and a space; a fifth digit takes the space, so the
// column's field never moves.
std::string NumberField(int number) {
  char digits[8];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  std::string field(std::max(0, 4 - static_cast<int>(end - digits)), ' ');
  field.append(digits, static_cast<std::size_t>(end - digits));
  if (number <= 9999) field += ' ';
  return field;
}

// The colours of a per-character line past column 80, which the row does not show: a line
// that cannot be painted whole is repaired all the same.
void CheckColoursPastTheRow(std::string_view text, std::string_view colours) {
  constexpr int LastColour = 31;
  if (IsUniform(FirstColourByte(colours))) return;
  for (std::size_t i = MaxLineLength; i < text.size(); ++i)
    if (i >= colours.size() || static_cast<uint8_t>(colours[i]) > LastColour) throw ErrorNumber{Errors::IllegalArgument};
}

void PaintLine(Editor& ed, int row) {
  const int n = ed.TopOffset + row;
  ed.CurrentLine = static_cast<int16_t>(n);
  ed.LineLength = static_cast<int16_t>(ed.TextLines(n).size());
  if (IsVacant(ed.TextLines(n))) ed.TextLines.Set(n, BlankLine);
  const std::string_view text = ed.TextLines(n);
  // A merged line may be longer than 80: the row shows its first 80 characters, and what is
  // past them never spills into the rows below or the message and status rows.
  CheckColoursPastTheRow(text, ed.ColourLines(n));
  PaintText(ed, row, std::string_view(text).substr(0, MaxLineLength), ed.ColourLines(n));
}

constexpr int FileFieldColumn = 12, TimeColumn = 40;
const std::string FileFieldHead = "file=";
constexpr char UnsavedMark = '*';

// "file=NAME" on row 24, with the mark of unsaved work right after the name, then the free
// memory.
void ShowFileField(Editor& ed) {
  ed.screen.Locate(StatusRow, FileFieldColumn);
  ed.screen.Write(FileFieldHead + ed.CurrentName + (HasUnsavedWork(ed) ? std::string(1, UnsavedMark) : "") +
                  ScreenNumber(FreeMemory(ed)));
}

}  // namespace

void PaintText(Editor& ed, int row, std::string_view text, std::string_view colours) {
  const int code = FirstColourByte(colours);
  ed.screen.Locate(row, 1);
  ed.screen.HideCursor();
  if (IsUniform(code)) {
    ed.screen.SetColour(code - UniformBase);
    ed.screen.Write(text);
    return;
  }
  ed.screen.WriteColoured(text, colours, 0);
}

int FreeMemory(const Editor& ed) {
  // The text memory counted down from: every slot's text and colours at full length.
  const int textMemory = (ed.Capacity + 1) * 2 * (MaxLineLength + 1);
  const std::size_t used = ed.TextLines.HeldBytes() + ed.ColourLines.HeldBytes();
  return used < static_cast<std::size_t>(textMemory) ? textMemory - static_cast<int>(used) : 0;
}

void PaintPage(Editor& ed) {
  if (ed.TopOffset > ed.Capacity - LastEditRow) ed.TopOffset = static_cast<int16_t>(ed.Capacity - LastEditRow);
  if (ed.TopOffset < 0) ed.TopOffset = 0;
  for (int row = 1; row <= LastEditRow; ++row) PaintLine(ed, row);
  ed.screen.ShowCursor(CursorShape::Normal);
}

void ShowKeptNotice(Editor& ed) {
  if (ed.KeptNotice.empty()) return;
  ClearMessageRow(ed);
  ed.screen.Write(std::exchange(ed.KeptNotice, std::string()));
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
}

void RedrawScreen(Editor& ed) {
  for (;;) {
    ed.screen.SetColour(ed.ScreenColour, PcColour::Black, PcColour::Blue);
    ed.screen.ClearScreen();
    --ed.KeyHelpSet;
    ShowKeyHelp(ed);
    ShowFileField(ed);
    ed.screen.Locate(StatusRow, 50);
    ed.screen.Write(std::string(Editor::ProgramTitle) + ed.ModeLabel);
    if (ed.FolderUntouched()) ed.screen.Write(" read-only");
    else if (const TextForm* form = PlainTextForm(ed)) ed.screen.Write(FormLabel(*form));
    try {
      PaintPage(ed);
      ShowKeptNotice(ed);
      return;
    } catch (const ErrorNumber&) {
      // A line that cannot be shown is replaced, and the redraw starts again.
      ed.TextLines.Set(ed.CurrentLine, RepairedLineText);
      ed.ColourLines.Set(ed.CurrentLine, UniformColour(RepairedLineColour));
    }
  }
}

void RefreshStatus(Editor& ed) {
  ed.CursorRow = static_cast<int16_t>(ed.screen.ScreenRow());
  ed.CursorCol = static_cast<int16_t>(ed.screen.ScreenCol());
  ed.CurrentLine = static_cast<int16_t>(ed.TopOffset + ed.CursorRow);
  ed.screen.Locate(StatusRow, 1);
  ed.screen.HideCursor();
  ed.screen.SetColour(ed.ScreenColour + 8);
  ed.screen.Write(NumberField(ed.CurrentLine) + NumberField(ed.CursorCol));
  ed.screen.Locate(StatusRow, TimeColumn);
  ed.screen.Write(ed.clock.TimeText());
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor();
}

namespace {

// The column of row 24 just after the name of "file=NAME", where the mark stands when it is
// shown; nothing when row 24 shows no such field.
std::optional<int> MarkColumn(const Editor& ed) {
  int col = FileFieldColumn;
  for (const char c : FileFieldHead)
    if (ed.screen.At(StatusRow, col++).ch != static_cast<uint8_t>(c)) return std::nullopt;
  for (; col <= Screen::Cols; ++col) {
    const uint8_t ch = ed.screen.At(StatusRow, col).ch;
    if (ch == ' ' || ch == UnsavedMark) return col;
  }
  return std::nullopt;
}

}  // namespace

std::optional<bool> UnsavedMarkShown(const Editor& ed) {
  const std::optional<int> col = MarkColumn(ed);
  if (!col) return std::nullopt;
  return ed.screen.At(StatusRow, *col).ch == UnsavedMark;
}

void RefreshUnsavedMark(Editor& ed) {
  const std::optional<int> markCol = MarkColumn(ed);
  if (!markCol) return;
  const bool shown = ed.screen.At(StatusRow, *markCol).ch == UnsavedMark;
  if (shown == HasUnsavedWork(ed)) return;
  // Only the mark comes or goes: the free memory after it (a blank, its digits, a blank), as
  // the last redraw counted it, moves on or back a column.
  const int figure = *markCol + (shown ? 1 : 0);
  int end = figure + 1;
  while (end < TimeColumn - 1 && std::isdigit(ed.screen.At(StatusRow, end).ch)) ++end;
  std::string rest;
  for (int c = figure; c <= end; ++c) rest += static_cast<char>(ed.screen.At(StatusRow, c).ch);
  rest = shown ? rest + " " : std::string(1, UnsavedMark) + rest;
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();
  const int foreground = ed.screen.Foreground(), background = ed.screen.Background();
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.Locate(StatusRow, *markCol);
  ed.screen.Write(rest);
  ed.screen.SetColour(foreground, background);
  ed.screen.Locate(row, col);
}

Next GoHome(Editor& ed) {
  ed.LastKey.reset();
  ed.CursorCol = 1;
  ed.CursorRow = 1;
  ed.screen.Locate(1, 1);
  RefreshStatus(ed);
  return Next::WaitForKeys;
}

Next ReturnToEditing(Editor& ed) {
  RedrawScreen(ed);
  return GoHome(ed);
}

void SetLineColour(Editor& ed) {
  const int code = FirstColourByte(ed.ColourLines(ed.CurrentLine));
  ed.screen.SetColour(IsUniform(code) ? code - UniformBase : code);
}

void RepaintTail(Editor& ed) {
  const std::string_view text = ed.TextLines(ed.CurrentLine);
  const std::string_view colours = ed.ColourLines(ed.CurrentLine);
  const int last = std::min<int>(ed.LineLength, static_cast<int>(text.size()));
  if (ed.CursorCol > last) return;
  const auto from = static_cast<std::size_t>(ed.CursorCol - 1);
  ed.screen.WriteColoured(text.substr(from, static_cast<std::size_t>(last) - from),
                          colours.substr(std::min(from, colours.size())), ed.screen.Background());
}

Next RepaintPage(Editor& ed) {
  ed.screen.ClearScreen();
  PaintPage(ed);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::WaitForKeys;
}

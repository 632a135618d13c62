#include "editor/page_display.h"

#include <algorithm>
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

constexpr int FileFieldColumn = 12;
const std::string FileFieldHead = "file=";
constexpr char UnsavedMark = '*';

// "file=NAME" on row 24, with the mark of unsaved work right after the name, then the free
// memory; `trailer` blanks what a longer field left.
void ShowFileField(Editor& ed, std::string_view trailer = "") {
  ed.screen.Locate(StatusRow, FileFieldColumn);
  ed.screen.Write(FileFieldHead + ed.CurrentName + (HasUnsavedWork(ed) ? std::string(1, UnsavedMark) : "") +
                  ScreenNumber(FreeMemory(ed)) + std::string(trailer));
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
  ed.screen.Locate(StatusRow, 40);
  ed.screen.Write(ed.clock.TimeText());
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor();
}

std::optional<bool> UnsavedMarkShown(const Editor& ed) {
  int col = FileFieldColumn;
  for (const char c : FileFieldHead)
    if (ed.screen.At(StatusRow, col++).ch != static_cast<uint8_t>(c)) return std::nullopt;
  for (; col <= Screen::Cols; ++col) {
    const uint8_t ch = ed.screen.At(StatusRow, col).ch;
    if (ch == ' ' || ch == UnsavedMark) return ch == UnsavedMark;
  }
  return std::nullopt;
}

void RefreshUnsavedMark(Editor& ed) {
  const std::optional<bool> shown = UnsavedMarkShown(ed);
  if (!shown || *shown == HasUnsavedWork(ed)) return;
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();
  const int foreground = ed.screen.Foreground(), background = ed.screen.Background();
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ShowFileField(ed, " ");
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

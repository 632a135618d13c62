/*
 * Adds up a marked column of figures, or multiplies, divides or subtracts the two marked figures.
 * Both commands test the marks first and return without a result when these do not fit; they then
 * compute, redraw the page and finish in ShowResult, which fills the message row and the line
 * store. Overflow and division by zero are thrown before the redraw, while the marks still stand.
 */
#include "commands/arithmetic.h"

#include <cmath>
#include <string>
#include <string_view>

#include "commands/figures.h"
#include "editor/page_display.h"
#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

// The text of a line from `column` (1 or more) on; the caller knows the line reaches it.
std::string_view From(std::string_view text, int column) {
  return std::string_view(text).substr(static_cast<std::size_t>(column - 1));
}

double Checked(double result) {
  if (!std::isfinite(result)) throw ErrorNumber{Errors::Overflow};
  return result;
}

// The result on the message row (with a space after each number) and in the line store.
Next ShowResult(Editor& ed, const std::string& shown, const std::string& result) {
  ed.screen.Locate(MessageRow, 1);
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.WriteLine(shown);
  ed.LineStore = {result, UniformColour(ed.DefaultColourCode)};
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::WaitForKeys;
}

}  // namespace

Next AddBlockColumn(Editor& ed) {
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  const int width = CheckedInt16(ed.BlockEndCol - ed.BlockStartCol + 1);
  // F1 in column 10 and F2 in column 17 give a width of 8, still accepted; F2 in column 18 gives 9
  // and ends the command.
  if (width < 1 || width > WidestFigureColumn || ed.BlockStartCol < 1) return Next::WaitForKeys;
  double sum = 0;
  for (int line = ed.BlockStart; line <= ed.BlockEnd; ++line) {
    const std::string_view text = ed.TextLines(line);
    // A line that ends before the F2 column adds nothing, even when part of a figure stands in the
    // stretch.
    if (static_cast<int>(text.size()) >= ed.BlockEndCol)
      sum = Checked(sum + ReadFigure(From(text, ed.BlockStartCol).substr(0, static_cast<std::size_t>(width))));
  }
  const std::string total = NumberForm(sum);
  ed.BlockStart = ed.BlockEnd = 0;
  RedrawScreen(ed);
  return ShowResult(ed, total + " ", total);
}

Next CalculateMarkedFigures(Editor& ed) {
  if (ed.BlockStart < 1 || ed.BlockEnd < 1 || ed.BlockStartCol < 1 || ed.BlockEndCol < 1) return Next::WaitForKeys;
  const std::string_view first = ed.TextLines(ed.BlockStart);
  const std::string_view second = ed.TextLines(ed.BlockEnd);
  // Each line must reach its own mark, or substr in From could throw.
  if (static_cast<int>(first.size()) < ed.BlockStartCol || static_cast<int>(second.size()) < ed.BlockEndCol)
    return Next::WaitForKeys;
  const double a = ReadFigure(From(first, ed.BlockStartCol));
  const double b = ReadFigure(From(second, ed.BlockEndCol));
  double r = 0;
  const char* operation = "";
  switch (ed.ScanCode) {
    case ScanCodes::AltX:
      r = a * b;
      operation = " * ";
      break;
    case ScanCodes::AltQ:
      // Tested before dividing, because the quotient would be infinite or NaN and Checked would
      // report it as overflow.
      if (b == 0) throw ErrorNumber{Errors::DivisionByZero};
      r = a / b;
      operation = " / ";
      break;
    default:  // Alt-S
      r = a - b;
      operation = " - ";
      break;
  }
  const std::string result = NumberForm(Checked(r));
  const std::string shown = NumberForm(a) + " " + operation + NumberForm(b) + " " + " = " + result + " ";
  RedrawScreen(ed);
  ShowResult(ed, shown, result);
  ed.BlockStart = ed.BlockEnd = 0;
  return Next::WaitForKeys;
}

#include "commands/colour_keys.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "commands/block_marks.h"
#include "commands/colour_strings.h"
#include "commands/figures.h"
#include "editor/line_operations.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

constexpr int16_t CharacterMode = 1;
constexpr int ModeLabelColumn = 70;
constexpr int DocumentColourRecord = 56, BlockColourRecord = 59, ScreenColourRecord = 135;
constexpr int LastColour = 31, LastSteadyColour = 15, LastScreenColour = 7;
// Alt-5 brightens the plain colours from green to white; Alt-8 blinks from green on.
constexpr int FirstBrightened = 2, LastBrightened = 7, BrightStep = 8, BlinkStep = 16;
constexpr int FirstDocumentColour = 2, LastDocumentColour = 15;

bool InCharacterMode(const Editor& ed) { return ed.ColourMode == CharacterMode; }

// Line mode: the line's colour string becomes uniform and its row is printed again; the
// cursor goes down a row (never below the page), so the next press colours the next line.
Next ColourWholeLine(Editor& ed, int colour) {
  ed.ColourLines.Set(ed.CurrentLine, UniformColour(UniformBase + colour));
  ed.screen.Locate(ed.CursorRow, 1);
  ed.screen.SetColour(colour);
  ed.screen.Write(ed.TextLines(ed.CurrentLine));
  ed.screen.Locate(ed.CursorRow < LastEditRow ? ed.CursorRow + 1 : ed.CursorRow, ed.CursorCol);
  return Next::TopOfLoop;
}

// Character mode: the code under the cursor, once a uniform line is spread when asked; none
// past the end of the text or of a broken colour string, and none (with a beep) in column 80
// of the last row when the page cannot move on to the next line.
std::optional<int> CodeUnderCursor(Editor& ed, bool spreadUniform) {
  if (ed.LineLength < ed.CursorCol) return std::nullopt;
  if (ed.CursorRow == LastEditRow && ed.CursorCol == MaxLineLength && !PageCanMoveOn(ed)) {
    ed.Beep();
    return std::nullopt;
  }
  if (spreadUniform) SpreadUniformColour(ed);
  const std::string_view colours = ed.ColourLines(ed.CurrentLine);
  if (colours.size() < static_cast<std::size_t>(ed.CursorCol)) return std::nullopt;
  return static_cast<uint8_t>(colours[static_cast<std::size_t>(ed.CursorCol - 1)]);
}

// The character under the cursor takes the colour; the cursor moves on to the next one.
Next ColourCharacter(Editor& ed, int colour) {
  const auto at = static_cast<std::size_t>(ed.CursorCol - 1);
  ed.ColourLines.Edit(ed.CurrentLine, [&](std::string& colours) { colours[at] = static_cast<char>(colour); });
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.SetColour(colour);
  ed.screen.Write(std::string_view(ed.TextLines(ed.CurrentLine)).substr(at, 1));
  return ed.screen.ScreenRow() > LastEditRow ? MovePageOn(ed) : Next::WaitForKeys;
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

Next ColourKey(Editor& ed) {
  const int colour = ed.ScanCode - ScanCodes::Alt1 + 1;
  if (!InCharacterMode(ed)) return ColourWholeLine(ed, colour);
  if (!CodeUnderCursor(ed, true)) return Next::WaitForKeys;
  return ColourCharacter(ed, colour);
}

Next BrightenKey(Editor& ed) {
  const std::optional<int> colour =
      InCharacterMode(ed) ? CodeUnderCursor(ed, true) : std::optional<int>(ed.LineColourCode - UniformBase);
  if (!colour || !Within(*colour, FirstBrightened, LastBrightened)) return Next::WaitForKeys;
  return InCharacterMode(ed) ? ColourCharacter(ed, *colour + BrightStep) : ColourWholeLine(ed, *colour + BrightStep);
}

Next BlinkKey(Editor& ed) {
  if (InCharacterMode(ed)) {
    // A uniform line is not spread here: its one code is no character's colour.
    const std::optional<int> colour = CodeUnderCursor(ed, false);
    if (!colour || !Within(*colour, FirstBrightened, LastSteadyColour)) return Next::WaitForKeys;
    return ColourCharacter(ed, *colour + BlinkStep);
  }
  const int colour = ed.LineColourCode - UniformBase;
  if (!Within(colour, 0, LastSteadyColour)) return Next::WaitForKeys;
  return ColourWholeLine(ed, colour + BlinkStep);
}

Next ToggleColourMode(Editor& ed) {
  ed.ColourMode = static_cast<int16_t>(~ed.ColourMode);
  ed.ModeLabel.assign(1, ed.ColourMode < 1 ? 'L' : 'C');
  ed.screen.Locate(StatusRow, ModeLabelColumn);
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.Write(ed.ModeLabel);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::WaitForKeys;
}

Next SetScreenColour(Editor& ed) {
  ShowMessage(ed, ScreenColourRecord);
  const int16_t colour = AskNumber(ed);
  if (Within(colour, 0, LastScreenColour)) ed.ScreenColour = colour;
  return Next::Restart;
}

Next PaintBlockColumns(Editor& ed) {
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  ShowMessage(ed, BlockColourRecord);
  const int16_t colour = AskNumber(ed);
  const int width = ed.BlockEndCol - ed.BlockStartCol + 1;
  // A colour the screen cannot show would cost every such line at the next redraw. A block
  // whose columns were never marked (F5 sets the lines of the whole text, not its columns)
  // would give an empty line an empty colour string.
  if (!Within(colour, 0, LastColour) || width < 1 || ed.BlockStartCol < 1) throw ErrorNumber{Errors::IllegalArgument};
  const auto from = static_cast<std::size_t>(ed.BlockStartCol - 1);
  for (int line = ed.BlockStart; line <= ed.BlockEnd; ++line) {
    const std::string_view text = ed.TextLines(line);
    if (text.size() < static_cast<std::size_t>(ed.BlockEndCol)) continue;
    ed.ColourLines.Edit(line, [&](std::string& colours) {
      if (!IsPerCharacter(colours)) colours.assign(text.size(), static_cast<char>(FirstColourByte(colours) - UniformBase));
      FillColours(colours, from, static_cast<std::size_t>(width), static_cast<char>(colour));
    });
  }
  ClearBlockMarks(ed);
  return Next::Restart;
}

Next ColourDocument(Editor& ed) {
  ShowMessage(ed, DocumentColourRecord);
  // Read as Alt-A reads a figure: &HC is 12, 1D1 is 10.
  const double colour = std::nearbyint(ReadFigure(ReadLine(ed)));
  if (!(colour >= FirstDocumentColour && colour <= LastDocumentColour)) return Next::Restart;
  ed.DefaultColourCode = static_cast<int16_t>(UniformBase + static_cast<int>(colour));
  const std::string code = UniformColour(ed.DefaultColourCode);
  for (int line = 1; line <= ed.Capacity; ++line) ed.ColourLines.Set(line, code);
  return Next::Restart;
}

Next CompactColourStrings(Editor& ed) {
  for (int line = 1; line <= ed.Capacity; ++line) {
    const std::string_view colours = ed.ColourLines(line);
    if (colours.size() == 1) continue;
    const int first = FirstColourByte(colours);
    // A uniform string held at length (an insert-mode split leaves one) is one colour already.
    if (IsUniform(first)) continue;
    if (std::all_of(colours.begin(), colours.end(), [&](char code) { return code == colours[0]; }))
      ed.ColourLines.Set(line, UniformColour(UniformBase + first));
  }
  return Next::Restart;
}

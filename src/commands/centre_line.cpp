/*
 * Centres the current line by swapping its leading blanks for a computed indent, stores text and
 * colours with the same shift, then repaints the row from the store.
 */
#include "commands/centre_line.h"

#include <algorithm>
#include <string>

#include "commands/colour_strings.h"
#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/pc_colour.h"

namespace {

constexpr int LongestCentred = 78;

}  // namespace

Next CentreLine(Editor& ed) {
  if (ed.LineLength > LongestCentred) return Next::WaitForKeys;
  const std::string_view text = ed.TextLines(ed.CurrentLine);
  const std::string_view colours = ed.ColourLines(ed.CurrentLine);
  // On a line of blanks only, find_first_not_of gives npos, which min turns into the length.
  const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
  // One of the leading blanks stays, so a line centred again moves by at most one column.
  const std::size_t from = blanks == 0 ? 0 : blanks - 1;
  const std::string rest(text.substr(from));
  // Three blanks and ten characters leave a rest of 11 and an indent of 34; centring again gives
  // 34 once more.
  const std::size_t indent = (MaxLineLength - rest.size()) / 2;
  ed.TextLines.Set(ed.CurrentLine, std::string(indent, ' ') + rest);
  // Kept as a flag because the view in colours may not outlive the Set below.
  const bool perCharacter = IsPerCharacter(colours);
  if (perCharacter) ed.ColourLines.Set(ed.CurrentLine, std::string(indent, NewTextColour) + ColourSlice(colours, from));

  ed.screen.Locate(ed.CursorRow, 1);
  ed.screen.SetColour(std::nullopt, PcColour::Black);
  ed.screen.Write(Editor::BlankRow);
  ed.screen.Locate(ed.CursorRow, 1);
  SetLineColour(ed);
  if (perCharacter)
    ed.screen.WriteColoured(ed.TextLines(ed.CurrentLine), ed.ColourLines(ed.CurrentLine), 0);
  else
    ed.screen.Write(ed.TextLines(ed.CurrentLine));
  if (ed.CursorRow < LastEditRow) ed.screen.Locate(ed.CursorRow + 1, 1);
  return Next::WaitForKeys;
}

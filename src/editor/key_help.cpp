#include "editor/key_help.h"

#include "frame/editor.h"
#include "frame/message_file.h"
#include "frame/screen.h"

void ReadKeyHelpLines(Editor& ed) {
  for (std::size_t i = 0; i < ed.KeyHelpLines.size(); ++i)
    ed.KeyHelpLines[i] = ReadMessage(ed, FirstKeyHelpRecord + static_cast<int>(i));
}

// A terminal one row short shows no row 25: there F9 steps through the six lines one at a
// time on row 23, so that every reminder can still be seen.
void ShowKeyHelp(Editor& ed) {
  ed.screen.SetColour(ed.ScreenColour);
  if (ed.console.ShownRows() < Screen::Rows) {
    if (++ed.KeyHelpSet > KeyHelpPairs * 2) ed.KeyHelpSet = 1;
    ed.screen.Locate(23, 1);
    ed.screen.Write(Editor::BlankRow);
    ed.screen.Locate(23, 1);
    ed.screen.Write(ed.KeyHelpLines[static_cast<std::size_t>(ed.KeyHelpSet - 1)]);
    ed.screen.Locate(ed.CursorRow, ed.CursorCol);
    return;
  }
  if (++ed.KeyHelpSet > KeyHelpPairs) ed.KeyHelpSet = 1;
  const auto pair = static_cast<std::size_t>(ed.KeyHelpSet - 1) * 2;
  ed.screen.Locate(23, 1);
  ed.screen.Write(ed.KeyHelpLines[pair]);
  ed.screen.Locate(25, 1);
  if (ed.KeyHelpSet == 3) {
    ed.screen.Write(Editor::BlankRow);
    ed.screen.Locate(25, 1);
  }
  ed.screen.Write(ed.KeyHelpLines[pair + 1]);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
}

void FollowShownRows(Editor& ed) {
  const bool shortNow = ed.console.ShownRows() < Screen::Rows;
  // What row 23 showed for the rows before, and the place among the reminders now.
  const int lineShown = shortNow ? 2 * ed.KeyHelpSet - 1 : ed.KeyHelpSet;
  const int placeNow = shortNow ? 2 * ed.KeyHelpSet - 1 : (ed.KeyHelpSet + 1) / 2;
  const std::string& line = ed.KeyHelpLines[static_cast<std::size_t>(lineShown - 1)];
  std::string row23;
  for (int col = 1; col <= static_cast<int>(line.size()); ++col) row23 += static_cast<char>(ed.screen.At(23, col).ch);
  if (line.empty() || row23 != line) return;  // none shown yet, or something else there
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();
  const int foreground = ed.screen.Foreground(), background = ed.screen.Background();
  ed.KeyHelpSet = placeNow - 1;  // ShowKeyHelp steps on to it
  ShowKeyHelp(ed);
  ed.screen.Locate(row, col);
  ed.screen.SetColour(foreground, background);
}

Next NextKeyHelp(Editor& ed) {
  ShowKeyHelp(ed);
  return Next::WaitForKeys;
}

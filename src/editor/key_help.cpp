#include "editor/key_help.h"

#include "frame/editor.h"
#include "frame/message_file.h"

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

Next NextKeyHelp(Editor& ed) {
  ShowKeyHelp(ed);
  return Next::WaitForKeys;
}

#include "commands/line_stores.h"

#include "commands/colour_strings.h"
#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/pc_colour.h"

namespace {

constexpr int PresetColumn = 40;

}  // namespace

Next CopyToLineStore(Editor& ed) {
  ed.LineStore = StoredLineAt(ed, ed.CurrentLine);
  return Next::WaitForKeys;
}

Next PutLineStore(Editor& ed) {
  ed.TextLines.Set(ed.CurrentLine, ed.LineStore.text.substr(0, MaxLineLength));
  const std::string_view text = ed.TextLines(ed.CurrentLine);
  ed.screen.Locate(ed.CursorRow, 1);
  ed.screen.SetColour(std::nullopt, PcColour::Black);
  ed.screen.Write(std::string(MaxLineLength, ' '));
  ed.screen.Locate(ed.CursorRow, 1);
  ed.ColourLines.Set(ed.CurrentLine, ed.LineStore.colours);
  const std::string_view colours = ed.ColourLines(ed.CurrentLine);
  // Chosen by the form, as the page paint does: a uniform string held at length still
  // colours the whole line.
  if (IsPerCharacter(colours)) {
    ed.screen.WriteColoured(text, colours, 0);
  } else {
    SetLineColour(ed);
    ed.screen.Write(text);
  }
  ed.screen.Locate(ed.CursorRow < LastEditRow ? ed.CursorRow + 1 : ed.CursorRow, 1);
  return Next::WaitForKeys;
}

Next WritePresetLine(Editor& ed) {
  const int line = ed.TopOffset + 1;
  ed.TextLines.Set(line, ed.PresetLine);
  // A per-character line keeps its colours; the preset's further characters are white, so the
  // line is not erased as broken at the next redraw.
  const std::string_view colours = ed.ColourLines(line);
  if (!colours.empty() && !IsUniform(FirstColourByte(colours)) && colours.size() < ed.PresetLine.size())
    ed.ColourLines.Edit(line, [&](std::string& shorter) { shorter.resize(ed.PresetLine.size(), NewTextColour); });
  ed.screen.Locate(1, 1);
  ed.screen.Write(ed.PresetLine);
  ed.screen.Locate(1, PresetColumn);
  ed.Beep();
  return Next::WaitForKeys;
}

Next CopyToCharStore(Editor& ed) {
  if (ed.LineLength >= ed.CursorCol) ed.CharStore = ed.TextLines(ed.CurrentLine)[static_cast<std::size_t>(ed.CursorCol - 1)];
  ed.Beep();
  return Next::WaitForKeys;
}

Next TypeCharStore(Editor& ed) {
  ed.LastKey = Key::Character(static_cast<uint8_t>(ed.CharStore));
  return Next::Dispatch;
}

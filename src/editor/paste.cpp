#include "editor/paste.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/line_operations.h"
#include "editor/line_wrap.h"
#include "editor/page_display.h"
#include "files/load_document.h"
#include "frame/editor.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"

namespace {

// Bytes that would end the line or the text file they stand in, as no typed key stores them.
bool Storable(char c) { return c != '\r' && c != '\x1a'; }

// A tab stop is a '+' of the ruler; a tab moves on to the next one past `column`, as the Tab
// key does, or nowhere when there is none before column 80.
std::size_t NextTabColumn(const std::string& ruler, std::size_t column) {
  if (ruler.size() < column) return column;
  const std::size_t stop = ruler.find('+', column);
  return stop == std::string::npos || stop >= MaxLineLength ? column : stop + 1;
}

// One pasted line as typing would have made it: tabs jump to the next stop, and the gap they
// leave before the next character is filled with blanks.
std::string TypedLine(const std::string& pasted, const std::string& ruler) {
  std::string line;
  std::size_t column = 1;
  for (char c : pasted) {
    if (c == '\t') {
      column = NextTabColumn(ruler, column);
    } else if (Storable(c)) {
      if (line.size() + 1 < column) line.resize(column - 1, ' ');
      line += c;
      column = line.size() + 1;
    }
  }
  return line;
}

std::vector<std::string> PastedLines(const std::string& text, const std::string& ruler) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    AddWrapped(TypedLine(text.substr(from, end - from), ruler), lines);
    from = end + 1;
  }
  return lines;
}

}  // namespace

Next PasteLines(Editor& ed) {
  const std::string text = ed.console.TakePaste();
  const std::vector<std::string> lines = PastedLines(text, ed.TabRuler);
  if (lines.empty()) return Next::WaitForKeys;
  const std::string_view current = ed.TextLines(ed.CurrentLine);
  const bool onCurrent = current == BlankLine || IsVacant(current);
  const int first = onCurrent ? ed.CurrentLine : ed.CurrentLine + 1;
  const int16_t topBefore = ed.TopOffset;
  if (!MakeRoomBelow(ed, ed.CurrentLine, static_cast<int>(lines.size()) - (onCurrent ? 1 : 0))) {
    ShowNoRoom(ed);
    ed.screen.Locate(MessageRow, 16);
    ed.screen.Write("for the paste: CUST.QZ line 9 sets how many lines the store holds");
    return Next::Home;
  }
  ed.TopOffset = topBefore;
  const std::string colour = UniformColour(UniformBase + ed.ScreenColour);
  int characters = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ed.TextLines.Set(first + static_cast<int>(i), lines[i]);
    ed.ColourLines.Set(first + static_cast<int>(i), colour);
    characters += static_cast<int>(lines[i].size());
  }
  // Pasted text is work not yet saved, as typed text is: Alt-F10 keeps it in AS.
  ed.AutoSaveCount = static_cast<int16_t>(std::min<int>(ed.AutoSaveCount + characters, INT16_MAX));
  // The cursor goes where typing goes on: after a last line break to the line below the paste.
  const int last = first + static_cast<int>(lines.size()) - 1;
  const bool below = text.back() == '\n' && last + 1 <= LastUsableLine(ed);
  const int line = below ? last + 1 : last;
  const int column = below ? 1 : std::min<int>(static_cast<int>(lines.back().size()) + 1, MaxLineLength);
  ShowLineOnRow(ed, line, LastEditRow);
  RedrawScreen(ed);
  ed.screen.Locate(line - ed.TopOffset, column);
  ed.screen.ShowCursor();
  return Next::StatusRefresh;
}

void SayReplacedInput(Editor& ed) {
  const int replaced = ed.console.TakeReplacedCharacters();
  if (replaced == 0) return;
  const std::string notice = WithCount(ReadMessage(ed, ReplacedOnLoadRecord), replaced);
  if (ed.LastKey == Key::Extended(ScanCodes::Paste)) {
    ed.KeptNotice = notice;  // the paste redraws the page
    return;
  }
  SayOnMessageRow(ed, notice);
}

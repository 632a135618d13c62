#include "commands/system_clipboard.h"

#include <algorithm>

#include "frame/cp437.h"
#include "frame/editor.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

std::string LinesAsUtf8(const Editor& ed, int first, int last) {
  std::string text;
  for (int n = first; n <= last; ++n) {
    const std::string_view line = ed.TextLines(n);
    if (IsVacant(line)) continue;
    if (line != BlankLine) text += Cp437TextToUtf8(line);
    text += '\n';
  }
  return text;
}

Next CopyToSystemClipboard(Editor& ed) {
  const bool block = ed.BlockStart != 0 && ed.BlockEnd != 0 && ed.BlockStart <= ed.BlockEnd;
  const int first = block ? ed.BlockStart : ed.CurrentLine, last = block ? ed.BlockEnd : ed.CurrentLine;
  const std::string text = LinesAsUtf8(ed, first, last);
  ed.console.CopyToClipboard(text);
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();
  ClearMessageRow(ed);
  ed.screen.Write(WithCount(ReadMessage(ed, SystemClipboardRecord), static_cast<int>(std::count(text.begin(), text.end(), '\n'))));
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.Locate(row, col);
  return Next::WaitForKeys;
}

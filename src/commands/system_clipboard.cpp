/*
 * Gathers the chosen lines into one UTF-8 string, which is both sent to the clipboard and counted
 * for the message.
 */
#include "commands/system_clipboard.h"

#include <algorithm>

#include "frame/cp437.h"
#include "frame/editor.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"

std::string LinesAsUtf8(const Editor& ed, int first, int last) {
  std::string text;
  for (int n = first; n <= last; ++n) {
    const std::string_view line = ed.TextLines(n);
    if (IsVacant(line)) continue;
    // A blank line still adds its line end, so paragraph gaps survive.
    if (line != BlankLine) text += Cp437TextToUtf8(line);
    text += '\n';
  }
  return text;
}

Next CopyToSystemClipboard(Editor& ed) {
  const bool block = BlockMarked(ed);
  const int first = block ? ed.BlockStart : ed.CurrentLine, last = block ? ed.BlockEnd : ed.CurrentLine;
  const std::string text = LinesAsUtf8(ed, first, last);
  ed.console.CopyToClipboard(text);
  SayOnMessageRow(ed, WithCount(ReadMessage(ed, SystemClipboardRecord), static_cast<int>(std::count(text.begin(), text.end(), '\n'))));
  return Next::WaitForKeys;
}

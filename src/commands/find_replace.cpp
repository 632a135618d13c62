#include "commands/find_replace.h"

#include <string>

#include "commands/colour_strings.h"
#include "editor/page_display.h"
#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

void ShowHitLine(Editor& ed, int line) {
  ed.TopOffset = CheckedInt16(line - 1);
  RedrawScreen(ed);
}

// Find only: true when the user wants the next line that holds the text.
bool AnotherWanted(Editor& ed) {
  ClearMessageRow(ed);
  ed.screen.Write("find}  Find another?  [Y N]");
  const uint8_t answer = WaitKey(ed);
  return answer == 'Y' || answer == 'y';
}

// The question about one hit, the text of record 114 kept from the start of the search.
uint8_t AskAboutHit(Editor& ed) {
  ed.screen.Locate(MessageRow, 1);
  ed.screen.SetColour(PcColour::Black, PcColour::Red);
  ed.screen.Write(ed.MessageText);
  ed.screen.SetColour(PcColour::LightGrey, PcColour::Black);
  ed.screen.Locate(MessageRow, ed.PromptColumn);
  return WaitKey(ed);
}

Next EndOfSearch(Editor& ed) {
  RedrawScreen(ed);
  ed.BlockStart = ed.BlockEnd = 0;
  return Next::Home;
}

}  // namespace

Next FindAndReplace(Editor& ed) {
  if (!Confirm(ed, "Find")) return Next::WaitForKeys;
  ShowMessage(ed, SearchTextRecord);
  const std::string target = ReadLine(ed);
  if (target.empty() || target.size() > MaxLineLength) {
    ShowMessage(ed, NothingToFindRecord);
    return Next::Home;
  }
  ShowMessage(ed, FindModeRecord);
  const uint8_t mode = WaitKey(ed);
  const bool replacing = mode != 'F' && mode != 'f';
  std::string replacement;
  if (replacing) {
    ShowMessage(ed, ReplacementRecord);
    replacement = ReadLine(ed);
    if (replacement.empty()) return Next::Restart;
  }
  FindLastLine(ed);
  const int lastLine = ed.LastLine;
  ShowMessage(ed, ReplaceHitRecord);

  for (int line = ed.TopOffset + 1; line <= lastLine; ++line) {
    for (std::size_t from = 0;;) {
      const std::size_t at = ed.TextLines(line).find(target, from);
      if (at == std::string::npos) break;
      ShowHitLine(ed, line);
      if (!replacing) {
        if (!AnotherWanted(ed)) return EndOfSearch(ed);
        break;  // later hits in this line are passed over
      }
      // The redraw replaces a line that cannot be shown; its hit is gone with it.
      const std::string_view shown = ed.TextLines(line);
      if (shown.size() < at + target.size() || shown.compare(at, target.size(), target) != 0) break;
      const uint8_t answer = AskAboutHit(ed);
      if (answer == 'n' || answer == 'N') break;
      if (answer == KeyChars::Esc) return EndOfSearch(ed);
      EditLine(ed, line, [&](std::string& text, std::string& colours) { ReplaceInLine(text, colours, at, target.size(), replacement); });
      from = at + 1;
    }
  }
  return EndOfSearch(ed);
}

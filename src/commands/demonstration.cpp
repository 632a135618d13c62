#include "commands/demonstration.h"

#include <algorithm>
#include <chrono>

#include "editor/page_display.h"
#include "files/document_pair.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"

namespace {

constexpr const char* DemoText = "demo";
constexpr const char* DemoColours = "demo.at4";
// The pauses are counts of an empty loop: 30000 after each page, line 34 of CUST.QZ between
// the pages of a replay. One count lasts this long, so a page stands for three seconds.
constexpr int PagePauseCount = 30000;
constexpr auto CountLength = std::chrono::microseconds(100);
// A pause is cut into slices with a look at the keyboard after each, so a key ends it at once.
constexpr auto PauseSlice = std::chrono::milliseconds(50);

// The number of pages to show. A document shorter than a page is shown as one page, the rest
// of it blank; lines beyond the store's capacity are never shown.
int ReadDemonstration(Editor& ed) {
  int lines = 0;
  try {
    lines = ReadTextLines(ed, DemoText);
  } catch (const ErrorNumber& error) {
    throw DemonstrationUnavailable{error.number};
  }
  if (lines == 0) throw DemonstrationUnavailable{Errors::ReadPastEnd};
  // As a load does: a line never runs on into the row below.
  for (int n = 1; n <= lines; ++n)
    if (ed.TextLines(n).size() > MaxLineLength) ed.TextLines.Edit(n, [](std::string& text) { text.resize(MaxLineLength); });
  // Without its colour file the document shows in the default colour, as F6 would show it.
  try {
    ReadColourLines(ed, DemoColours);
  } catch (const ErrorNumber&) {
  }
  return std::max(1, std::min<int>(lines, ed.Capacity) / LastEditRow);
}

// True when a key ended the pause (the key is taken).
bool PauseUntilKey(Editor& ed, int counts) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(CountLength * std::max(counts, 0));
  do {
    const auto slice = std::min(left, PauseSlice);
    ed.console.Pause(ed.screen, slice);
    left -= slice;
    if (PollKey(ed)) return true;
  } while (left.count() > 0);
  return false;
}

}  // namespace

Next RunDemonstration(Editor& ed) {
  const int pageCount = ReadDemonstration(ed);
  int screenPage = 0;
  for (;;) {
    for (int page = 0; page < pageCount; ++page) {
      ed.TopOffset = static_cast<int16_t>(page * LastEditRow);
      ed.screen.SetPages(screenPage, screenPage);
      RedrawScreen(ed);
      ed.screen.HideCursor();
      if (PauseUntilKey(ed, PagePauseCount)) return Next::EndOfProgram;
      if (++screenPage < Screen::PageCount) continue;
      for (int shown = 0; shown < Screen::PageCount; ++shown) {
        ed.screen.SetPages(shown, shown);
        if (PauseUntilKey(ed, ed.DemoPause)) return Next::EndOfProgram;
      }
      screenPage = 0;
    }
  }
}

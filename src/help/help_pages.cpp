/*
 * Shows help pages made of message records, one at a time, each waiting for a key. The key that
 * ends the first page selects a single further page, the manual search, the tour or the way out.
 */
#include "help/help_pages.h"

#include <array>
#include <string>

#include "frame/editor.h"
#include "frame/key.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/pc_colour.h"
#include "help/manual_search.h"

namespace {

constexpr int PageRecords = 23;
constexpr int ChoicePageRecord = 260;  // the page that "2" shows
constexpr std::array<int, 5> TourPageRecords = {167, 188, 210, 232, 245};
constexpr int PromptRow = 24, PromptColumn = 25;

// Shows the page from its first record; the first character of the key that ends it.
uint8_t ShowHelpPage(Editor& ed, int firstRecord) {
  ed.screen.ClearScreen();
  for (int record = firstRecord; record < firstRecord + PageRecords; ++record) {
    const std::string text = ReadMessage(ed, record);
    // Tested before writing, so the end mark stays off the screen.
    if (text.starts_with("~P")) break;
    ed.screen.WriteLine(text.substr(0, MessageLength));
  }
  ed.screen.Locate(PromptRow, PromptColumn);
  ed.screen.Write("Hit PgDn / Esc");
  return WaitKey(ed);
}

}  // namespace

Next HelpPages(Editor& ed) {
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  switch (ShowHelpPage(ed, FirstHelpPageRecord)) {
    case '2':
      // The key that ends this page is ignored: any key leads back.
      ShowHelpPage(ed, ChoicePageRecord);
      return Next::Restart;
    case '3':
      return ManualSearch(ed);
    case KeyChars::Esc:
      return Next::Restart;
    default:
      // Esc leaves the loop early; after the last page any key ends the tour with the same
      // Restart.
      for (int record : TourPageRecords)
        if (ShowHelpPage(ed, record) == KeyChars::Esc) break;
      return Next::Restart;
  }
}

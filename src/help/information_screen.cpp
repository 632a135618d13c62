#include "help/information_screen.h"

#include <string>
#include <string_view>

#include "editor/page_display.h"
#include "files/number_text.h"
#include "files/text_file.h"
#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/pc_colour.h"

namespace {

constexpr int InformationColour = PcColour::Yellow, InformationBackground = PcColour::Red;

struct PrintPosition {
  int page = 1, line = 0;
};

// Where the current line falls in the print: lines are counted from the top of the document,
// "~" lines not at all, a "~P" line starts a new page and so does a page of PageSize lines.
// Titles, footers, spacing and the print range play no part in this estimate.
PrintPosition EstimatePrintPosition(Editor& ed) {
  PrintPosition at;
  for (int n = 1; n <= ed.CurrentLine; ++n) {
    const std::string_view text = ed.TextLines(n);
    ++at.line;
    if (text.starts_with("~")) --at.line;
    if (text.starts_with("~P")) at = {at.page + 1, 0};
    if (at.line == ed.PageSize) at = {at.page + 1, 0};
  }
  return at;
}

// A uniform colour code already reads as a letter; per-character codes c show as the letter
// 100 + c ("d" for 0, "k" for 7, "s" for 15).
std::string ReadableColours(std::string_view colours, int length) {
  if (colours.size() == 1) return std::string(colours);
  std::string letters(colours.substr(0, static_cast<std::size_t>(length)));
  for (char& c : letters) c = static_cast<char>(UniformBase + static_cast<unsigned char>(c));
  return letters;
}

// Each item keeps to its own row.
std::string_view Row(std::string_view text) { return text.substr(0, MaxLineLength); }

}  // namespace

Next InformationScreen(Editor& ed) {
  Screen& screen = ed.screen;
  const PrintPosition at = EstimatePrintPosition(ed);
  screen.SetColour(InformationColour, InformationBackground);
  screen.ClearScreen();
  screen.WriteLine("");
  screen.WriteLine(ed.clock.DateText() + "  " + ed.clock.TimeText());
  screen.WriteLine("Tabs:");
  screen.WriteLine(Row(ed.TabRuler));
  screen.WriteLine("Capacity per document" + ScreenNumber(ed.Capacity) + "lines");
  screen.WriteLine(Editor::ProgramTitle);
  const TextForm* form = PlainTextForm(ed);
  screen.WriteLine(form ? FormDescription(*form) : "");
  screen.WriteLine(Row(ed.TextLines(ed.CurrentLine)));
  screen.WriteLine(Row(ReadableColours(ed.ColourLines(ed.CurrentLine), ed.LineLength)));
  screen.WriteLine("You are on printing page " + ScreenNumber(at.page) + " Line " + ScreenNumber(at.line) +
                   "  Page size=" + ScreenNumber(ed.PageSize));
  screen.Locate(24, 33);
  screen.Write("Hit  +  to resume ");
  WaitKey(ed);
  RedrawScreen(ed);
  screen.Locate(ed.CursorRow, ed.CursorCol);
  screen.ShowCursor();
  return Next::StatusRefresh;
}

#include "help/manual_search.h"

#include <array>
#include <optional>
#include <string>

#include "editor/page_display.h"
#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/key.h"
#include "frame/line_input.h"
#include "frame/pc_colour.h"

namespace {

constexpr const char* PageMark = "~P";
constexpr std::array<const char*, 2> ManualNames = {"FRONT", "BACK"};  // in the order of the key tables
constexpr int BackIndex = 1;
// Keys that are not extended have fixed pages: Esc and Enter in "BACK", Tab in "FRONT".
constexpr int EscPage = 40, EnterPage = 41, TabPage = 41;
constexpr int ChunkRows = LastEditRow;

struct ManualPage {
  int manual;  // index into ManualNames
  int number;  // from 1
};

void ShowSearchScreen(Editor& ed) {
  Screen& screen = ed.screen;
  screen.ClearScreen();
  screen.Locate(8, 30);
  screen.WriteLine("Hit ANY command key");
  screen.WriteLine("");
  screen.WriteLine("");
  for (std::size_t i = 0; i < ed.KeyHelpLines.size(); ++i) {
    screen.Write(ed.KeyHelpLines[i]);
    if (i + 1 < ed.KeyHelpLines.size()) {
      screen.WriteLine("");
      screen.WriteLine("");
    }
  }
}

// The page of a key; nothing for a key without one (an extended key in neither table beeps).
std::optional<ManualPage> PageOfKey(Editor& ed, Key key) {
  if (key == Key::Character(KeyChars::Esc)) return ManualPage{BackIndex, EscPage};
  if (key == Key::Character(KeyChars::Tab)) return ManualPage{0, TabPage};
  if (key == Key::Character(KeyChars::Enter)) return ManualPage{BackIndex, EnterPage};
  if (!key.IsExtended()) return std::nullopt;
  for (std::size_t table = 0; table < ed.ManualKeyTables.size(); ++table) {
    const auto position = ed.ManualKeyTables[table].find(static_cast<char>(key.Scan));
    if (position != std::string::npos) return ManualPage{static_cast<int>(table), static_cast<int>(position) + 1};
  }
  ed.Beep();
  return std::nullopt;
}

// A manual document read a line of text and its line of colours at a time.
class ManualReader {
 public:
  ManualReader(Editor& ed, const std::string& name)
      : colours_(ed.disk, ColourFileName(name)), text_(ed.disk, name) {}

  // The next line; error 62 when either file has ended, since every page ends with "~P".
  StoredLine Next() {
    if (text_.Ended() || colours_.Ended()) throw ErrorNumber{Errors::ReadPastEnd};
    return {text_.ReadLine(), DecodeColourLine(colours_.ReadLine())};
  }

 private:
  LineReader colours_, text_;
};

// One chunk of the page; true when it held the page's closing "~P".
bool ShowChunk(Editor& ed, ManualReader& reader) {
  std::array<StoredLine, ChunkRows> chunk;
  chunk.fill(StoredLine{BlankLine, UniformColour(ed.DefaultColourCode)});
  bool ended = false;
  for (int row = 0; row < ChunkRows && !ended; ++row) {
    StoredLine line = reader.Next();
    if (line.text == PageMark) {
      line.text = BlankLine;
      ended = true;
    }
    chunk[static_cast<std::size_t>(row)] = std::move(line);
  }
  // Painting writes only the characters of each line: nothing of the search notice may stay.
  ed.screen.ClearScreen();
  for (int row = 1; row <= ChunkRows; ++row) {
    const StoredLine& line = chunk[static_cast<std::size_t>(row - 1)];
    // A longer line would run on into the row below.
    PaintText(ed, row, std::string_view(line.text).substr(0, MaxLineLength), line.colours);
  }
  ed.screen.Locate(ed.console.ShownRows(), 30);
  ed.screen.ShowCursor();
  ed.screen.SetColour(PcColour::White);
  ed.screen.Write("Hit any key");
  WaitKey(ed);
  ed.screen.ClearScreen();
  return ended;
}

void ShowManualPage(Editor& ed, ManualPage page) {
  ed.screen.ClearScreen();
  ed.screen.Locate(12, 28);
  ed.screen.Write("I am searching the manual");
  ManualReader reader(ed, ManualNames[static_cast<std::size_t>(page.manual)]);
  for (int marks = 0; marks < page.number;)
    if (reader.Next().text == PageMark) ++marks;
  for (bool ended = false; !ended;) ended = ShowChunk(ed, reader);
}

}  // namespace

Next ManualSearch(Editor& ed) {
  for (;;) {
    ShowSearchScreen(ed);
    if (const auto page = PageOfKey(ed, NextKey(ed))) {
      ShowManualPage(ed, *page);
      return Next::Restart;
    }
  }
}

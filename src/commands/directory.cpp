#include "commands/directory.h"

#include <string>
#include <string_view>
#include <vector>

#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

constexpr std::string_view DriveLetters = "ABCDabcd";
constexpr int EntryWidth = 12, EntriesPerRow = 6;
constexpr int EntriesPerScreen = EntriesPerRow * LastEditRow;

// "LETTER.TXT" as "LETTER  .TXT", "AS" as "AS" and ten blanks.
std::string Entry(const std::string& name) {
  const std::size_t dot = name.find('.');
  std::string entry = name.substr(0, dot);
  entry.resize(8, ' ');
  entry += dot == std::string::npos ? ' ' : '.';
  if (dot != std::string::npos) entry += name.substr(dot + 1);
  entry.resize(EntryWidth, ' ');
  return entry;
}

// Lists the names that match the pattern from the top of the screen, in the colour set for it;
// Esc between two screenfuls ends the listing. Error 53 when no file matches.
void ListFiles(Editor& ed, const std::string& pattern) {
  const std::vector<std::string> names = ed.disk.List(pattern);
  if (names.empty()) throw ErrorNumber{Errors::FileNotFound};
  const int colour = ed.screen.Foreground();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int place = static_cast<int>(i % EntriesPerScreen);
    if (place == 0 && i > 0) {
      ShowMessage(ed, MoreFilesRecord);
      if (WaitKey(ed) == KeyChars::Esc) return;
      ed.screen.SetColour(colour, PcColour::Black);
      ed.screen.ClearScreen();
    }
    ed.screen.Locate(1 + place / EntriesPerRow, 1 + place % EntriesPerRow * (EntryWidth + 1));
    ed.screen.Write(Entry(names[i]));
  }
}

}  // namespace

Next ShowDirectory(Editor& ed) {
  ed.screen.SetColour(PcColour::LightGrey, PcColour::Black);
  ed.screen.ClearScreen();
  ListFiles(ed, "*.*");
  ShowMessage(ed, OtherDriveRecord);
  const uint8_t key = WaitKey(ed);
  ed.screen.SetColour(ed.DefaultColour, PcColour::Black);
  ed.screen.ClearScreen();
  if (key != 0 && DriveLetters.find(static_cast<char>(key)) != std::string_view::npos) {
    ListFiles(ed, std::string(1, static_cast<char>(key)) + ":*.*");
    ShowMessage(ed, ListEndRecord);
    WaitKey(ed);
  }
  return Next::Restart;
}

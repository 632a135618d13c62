#include "files/customisation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "files/document_pair.h"
#include "files/number_text.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/short_name.h"

namespace {

constexpr const char* CustomisationName = "CUST.QZ";
// A page of 21 rows plus the three reserve slots at the end.
constexpr int MinCapacity = LastEditRow + 3;
// The lines of CUST.QZ read at most, into the slots: as many as the shipped store holds,
// whatever store the file then asks for.
constexpr int MostLinesRead = 1249;

// Blanks, then an optional sign and a digit, or a decimal point and a digit.
bool StartsWithNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

class SettingLines {
 public:
  SettingLines(Editor& ed, int count) : ed_(ed), count_(count) {}

  // A missing line reads as the empty text.
  std::string Text(int line) const { return line <= count_ ? std::string(ed_.TextLines(line)) : std::string(); }
  int Count() const { return count_; }

  // The number the line begins with, to the nearest whole number (halves to even). A line
  // without a number, and a line after the end of the file, reads 0, as older files that end
  // after line 20 rely on; the values that would leave the editor unusable stop it below.
  int16_t Number(int line) const {
    if (!StartsWithNumber(Text(line))) return 0;
    const double value = std::nearbyint(NumberValue(Text(line)));
    if (!(value >= INT16_MIN && value <= INT16_MAX)) throw ErrorNumber{Errors::Overflow, Where(line)};
    return static_cast<int16_t>(value);
  }

  static std::string Where(int line) { return std::string(CustomisationName) + " line " + std::to_string(line); }

 private:
  Editor& ed_;
  int count_;
};

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// Black on the black screen: text in it cannot be seen (16 is black too, blinking).
bool Invisible(int colour) { return colour % 16 == 0; }

// Start-up stops with a clear report where a value leaves no usable editor.
[[noreturn]] void Unusable(int line, const std::string& why) {
  throw ErrorNumber{Errors::IllegalArgument, SettingLines::Where(line) + " (" + why + ")"};
}

constexpr int LastNumberedLine = 35;

// "NAME=VALUE" lines after the numbered settings; any other line there is a remark.
void ReadExtraSettings(Editor& ed, const SettingLines& lines) {
  ed.ExtraSettings.clear();
  for (int line = LastNumberedLine + 1; line <= lines.Count(); ++line) {
    const std::string text = lines.Text(line);
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) continue;
    const std::string name = UpperCase(text.substr(0, equals));
    if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); })) continue;
    std::string value = text.substr(equals + 1);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    ed.ExtraSettings[name] = value;
  }
}

}  // namespace

void ReadCustomisation(Editor& ed) {
  try {
    if (ed.AutoSaveAllowed) {  // AS is not this editor's to make otherwise
      EnsureFileExists(ed.disk, AutoSaveName);
      EnsureFileExists(ed.disk, ColourFileName(AutoSaveName));
    }
  } catch (ErrorNumber& error) {
    error.where = "the AutoSave pair AS";
    throw;
  }
  SizeStore(ed, std::max<int>(ed.Capacity, MostLinesRead));
  const SettingLines lines(ed, ReadTextLines(ed, CustomisationName));
  if (lines.Count() == 0)
    throw ErrorNumber{Errors::ReadPastEnd, std::string(CustomisationName) + " (the file is empty)"};

  ed.AutoSaveLimit = lines.Number(8);
  // Every slot reached lies in the store: a page with its reserve must fit.
  if (lines.Number(9) < MinCapacity)
    Unusable(9, "at least " + std::to_string(MinCapacity) + " lines: one page and its reserve");
  const int capacity = std::min<int>(lines.Number(9), MaxCapacity);
  ed.PageSize = lines.Number(10);
  if (ed.PageSize < 1) ed.PageSize = 60;                   // a printed page holds at least one line
  ed.FlashDelay = std::max<int16_t>(lines.Number(11), 0);  // a pause is never negative
  ed.PageStep = lines.Number(12);
  if (ed.PageStep < 1) ed.PageStep = LastEditRow;  // PgUp and PgDn always move
  ed.ScreenColour = lines.Number(13);
  if (!Within(ed.ScreenColour, 0, 15)) ed.ScreenColour = 7;  // any other fails every redraw
  if (Invisible(ed.ScreenColour)) Unusable(13, "colour 0 is black on black: the status rows would be invisible");
  ed.DefaultColour = lines.Number(14);
  if (!Within(ed.DefaultColour, 0, 31)) ed.DefaultColour = 7;  // new lines are paintable
  if (Invisible(ed.DefaultColour)) Unusable(14, "black on black: new lines would be invisible");
  lines.Number(15);  // read, not used: an out-of-range value still stops start-up
  lines.Number(16);
  ed.ReformatRightMargin = lines.Number(17);
  ed.ReformatJustify = lines.Number(18);
  ed.DefaultColourCode = static_cast<int16_t>(UniformBase + ed.DefaultColour);
  ed.LineStore.colours = UniformColour(ed.DefaultColourCode);
  ed.MaintLevel = lines.Number(20);
  ed.AutoSaveSetting = ed.AutoSaveLimit;
  ed.TabRuler = lines.Text(23);
  ed.LineStore.text = lines.Text(27);
  ed.PrintTitle = lines.Text(33);
  ed.MarkColour = lines.Number(25);
  // A marked line must stay paintable and visible (a file that ends after line 20 reads 0).
  if (!Within(ed.MarkColour, 0, 31) || Invisible(ed.MarkColour)) ed.MarkColour = ed.DefaultColour;
  ed.DemoPause = std::max<int16_t>(lines.Number(34), 0);                // a pause is never negative
  ReadExtraSettings(ed, lines);
  SizeStore(ed, capacity);  // last: the settings are read from the slots
}

Palette PaletteSetting(const Editor& ed) {
  const auto setting = ed.ExtraSettings.find("PALETTE");
  return setting != ed.ExtraSettings.end() && UpperCase(setting->second) == "PC" ? Palette::Pc : Palette::Terminal;
}

bool MouseSetting(const Editor& ed) {
  const auto setting = ed.ExtraSettings.find("MOUSE");
  return setting == ed.ExtraSettings.end() || UpperCase(setting->second) != "OFF";
}

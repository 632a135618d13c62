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
  std::string Text(int line) const { return line <= count_ ? ed_.TextLines(line) : std::string(); }
  int Count() const { return count_; }

  // The number the line begins with, to the nearest whole number (halves to even). A file
  // that ends before the line, or a line without any number, is a broken file: start-up
  // stops and says where rather than run on settings of 0.
  int16_t Number(int line) const {
    const std::string where = std::string(CustomisationName) + " line " + std::to_string(line);
    if (line > count_) throw ErrorNumber{Errors::ReadPastEnd, where + " (the file ends before it)"};
    if (!StartsWithNumber(Text(line))) throw ErrorNumber{Errors::IllegalArgument, where + " (no number)"};
    const double value = std::nearbyint(NumberValue(Text(line)));
    if (!(value >= INT16_MIN && value <= INT16_MAX)) throw ErrorNumber{Errors::Overflow, where};
    return static_cast<int16_t>(value);
  }

 private:
  Editor& ed_;
  int count_;
};

bool Within(int value, int low, int high) { return value >= low && value <= high; }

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
  // A look at a document (ReadOnly) writes nothing, not even the empty AutoSave pair.
  if (!ed.ReadOnly) try {
      EnsureFileExists(ed.disk, AutoSaveName);
      EnsureFileExists(ed.disk, ColourFileName(AutoSaveName));
    } catch (ErrorNumber& error) {
      error.where = "the AutoSave pair AS";
      throw;
    }
  const SettingLines lines(ed, ReadTextLines(ed, CustomisationName));

  ed.AutoSaveLimit = lines.Number(8);
  // Every slot reached lies in the store, and a page with its reserve always fits.
  ed.Capacity = std::clamp<int16_t>(lines.Number(9), MinCapacity, MaxCapacity);
  ed.PageSize = lines.Number(10);
  if (ed.PageSize < 1) ed.PageSize = 60;                   // a printed page holds at least one line
  ed.FlashDelay = std::max<int16_t>(lines.Number(11), 0);  // a pause is never negative
  ed.PageStep = lines.Number(12);
  if (ed.PageStep < 1) ed.PageStep = LastEditRow;  // PgUp and PgDn always move
  ed.ScreenColour = lines.Number(13);
  if (!Within(ed.ScreenColour, 0, 15)) ed.ScreenColour = 7;  // any other fails every redraw
  ed.DefaultColour = lines.Number(14);
  if (!Within(ed.DefaultColour, 1, 31)) ed.DefaultColour = 7;  // new lines are visible and paintable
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
  if (!Within(ed.MarkColour, 0, 31)) ed.MarkColour = ed.DefaultColour;  // a marked line must stay paintable
  ed.DemoPause = std::max<int16_t>(lines.Number(34), 0);                // a pause is never negative
  ReadExtraSettings(ed, lines);
}

Palette PaletteSetting(const Editor& ed) {
  const auto setting = ed.ExtraSettings.find("PALETTE");
  return setting != ed.ExtraSettings.end() && UpperCase(setting->second) == "PC" ? Palette::Pc : Palette::Terminal;
}

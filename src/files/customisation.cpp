#include "files/customisation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/document_pair.h"
#include "files/line_file.h"
#include "files/number_text.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_file.h"
#include "frame/short_name.h"

namespace {

constexpr const char* CustomisationName = "CUST.QZ";
// A page of 21 rows plus the three reserve slots at the end.
constexpr int MinCapacity = LastEditRow + 3;
// The lines of CUST.QZ read at most, into the slots: as many as the shipped store holds,
// whatever store the file then asks for.
constexpr int MostLinesRead = 1249;
// The bytes of CUST.QZ kept for the trust in its printer commands: far more than its lines
// read can hold.
constexpr std::size_t MostBytesKept = 8 << 20;
constexpr char EndMark = 26;
constexpr int IgnoredSettingsRecord = 122;

// The file's bytes as they are read, kept: the settings and the trust in their commands come
// from one reading.
class KeepingFile : public InputFile {
 public:
  KeepingFile(std::unique_ptr<InputFile> file, Editor::SettingsSource& kept) : file_(std::move(file)), kept_(kept) {
    kept_ = {{}, true, file_->HostPath()};
  }
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t got = file_->Read(buffer, size);
    if (kept_.whole && kept_.bytes.size() + got > MostBytesKept) kept_ = {{}, false, kept_.hostPath};
    if (kept_.whole) kept_.bytes.append(buffer, got);
    return got;
  }
  // The rest of the file, as far as it is kept.
  void ReadRest() {
    char buffer[1 << 14];
    while (kept_.whole && Read(buffer, sizeof buffer) > 0) {
    }
  }

 private:
  std::unique_ptr<InputFile> file_;
  Editor::SettingsSource& kept_;
};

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

// A "NAME=VALUE" line: its NAME in upper case (letters and digits) and its VALUE without
// trailing blanks; any other line is a remark.
std::optional<std::pair<std::string, std::string>> SettingOf(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == 0 || equals == std::string::npos) return std::nullopt;
  const std::string name = UpperCase(text.substr(0, equals));
  if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); })) return std::nullopt;
  std::string_view value = text.substr(equals + 1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  return std::make_pair(name, std::string(value));
}

// "NAME=VALUE" lines after the numbered settings.
void ReadExtraSettings(Editor& ed, const SettingLines& lines) {
  ed.ExtraSettings.clear();
  for (int line = LastNumberedLine + 1; line <= lines.Count(); ++line)
    if (auto setting = SettingOf(lines.Text(line))) ed.ExtraSettings[setting->first] = std::move(setting->second);
}

// The names of the settings written after the end mark, which reading never reaches (a line
// added with `echo >>`, or by an editor that writes after the last byte), in their order.
std::vector<std::string> SettingsPastEndMark(std::string_view bytes) {
  std::vector<std::string> names;
  const std::size_t mark = bytes.find(EndMark);
  if (mark == std::string_view::npos) return names;
  // Further end marks too end lines there: each `echo >>` after a save adds its own.
  const std::string_view rest = bytes.substr(mark + 1);
  for (std::size_t start = 0; start < rest.size();) {
    const std::size_t end = std::min(rest.find_first_of("\r\n\x1a", start), rest.size());
    const auto setting = SettingOf(rest.substr(start, end - start));
    if (setting && std::find(names.begin(), names.end(), setting->first) == names.end()) names.push_back(setting->first);
    start = end + 1;
  }
  return names;
}

// Said once after the start: which settings were ignored, why and how to mend it.
std::string IgnoredSettingsNotice(Editor& ed, const std::vector<std::string>& names) {
  std::string notice = TrimmedMessage(ed, IgnoredSettingsRecord);
  std::size_t shown = 0;
  for (; shown < names.size(); ++shown) {
    const std::size_t rest = names.size() - shown - 1;
    const std::size_t tail = rest > 0 ? (" and " + std::to_string(rest) + " more").size() : 0;
    if (notice.size() + 1 + names[shown].size() + tail > MessageLength) break;
    notice += " " + names[shown];
  }
  if (shown < names.size()) notice += " and " + std::to_string(names.size() - shown) + " more";
  notice.resize(MessageLength, ' ');
  return notice;
}

}  // namespace

void ReadCustomisation(Editor& ed) {
  try {
    if (ed.AutoSaveAllowed && ed.AutoSavePairAtStart) {  // AS is not this editor's to make otherwise
      EnsureFileExists(ed.disk, AutoSaveName);
      EnsureFileExists(ed.disk, ColourFileName(AutoSaveName));
    }
  } catch (ErrorNumber& error) {
    error.where = "the AutoSave pair AS";
    throw;
  }
  SizeStore(ed, std::max<int>(ed.Capacity, MostLinesRead));
  auto file = std::make_unique<KeepingFile>(ed.disk.OpenRead(CustomisationName), ed.CustomisationRead);
  KeepingFile& kept = *file;
  LineReader reader(std::move(file));
  const SettingLines lines(ed, ReadTextLines(ed, reader, ed.TextLines.Last()));
  kept.ReadRest();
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
  if (const auto ignored = SettingsPastEndMark(ed.CustomisationRead.bytes); !ignored.empty())
    ed.KeptNotice = IgnoredSettingsNotice(ed, ignored);
  SizeStore(ed, capacity);  // last: the settings are read from the slots
}

Palette PaletteSetting(const Editor& ed) {
  const auto setting = ed.ExtraSettings.find("PALETTE");
  return setting != ed.ExtraSettings.end() && UpperCase(setting->second) == "PC" ? Palette::Pc : Palette::Terminal;
}

MouseChoice MouseSetting(const Editor& ed) {
  const auto setting = ed.ExtraSettings.find("MOUSE");
  if (setting == ed.ExtraSettings.end()) return MouseChoice::Default;
  const std::string value = UpperCase(setting->second);
  return value == "OFF" ? MouseChoice::Off : value == "ON" ? MouseChoice::On : MouseChoice::Default;
}

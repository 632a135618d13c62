/*
 * Turns an annotated UTF-8 source into the lines and colour strings of a document, and these into
 * file bytes and a key table. Reader goes through the source once, line by line: directives change
 * its colour or page state, other lines are added as text. A document may be split by @page or by
 * @screen, but not by both. Text and colours grow together, one entry each per line. A broken rule
 * ends the reading with a SourceFault that carries the line number.
 */
#include "generator/document_source.h"

#include <array>
#include <set>
#include <string_view>

#include "files/document_pair.h"
#include "frame/document_store.h"
#include "frame/key_names.h"
#include "generator/source_fault.h"
#include "frame/cp437.h"

namespace {

constexpr int White = 7;
constexpr std::size_t ScreenPageLines = 21;
const std::string PageMark = "~P";

constexpr std::array<std::string_view, 16> ColourNames = {
    "black", "blue",      "green",      "cyan",      "red",      "magenta",      "brown",  "white",
    "grey",  "lightblue", "lightgreen", "lightcyan", "lightred", "lightmagenta", "yellow", "brightwhite"};

// "blink red" is 4 + 16 = 20, the same as the number 20. A number is taken only without the blink
// prefix, so "blink 4" gives nothing.
std::optional<int> ColourNamed(std::string_view name) {
  int blink = 0;
  if (name.starts_with("blink ")) {
    blink = 16;
    name.remove_prefix(6);
  }
  for (std::size_t c = 0; c < ColourNames.size(); ++c)
    if (ColourNames[c] == name) return static_cast<int>(c) + blink;
  // At most two digits reach stoi, which therefore cannot overflow; 32 to 99 are turned down
  // below.
  if (blink == 0 && !name.empty() && name.size() <= 2 && name.find_first_not_of("0123456789") == std::string_view::npos) {
    const int number = std::stoi(std::string(name));
    if (number <= 31) return number;
  }
  return std::nullopt;
}

int Colour(std::string_view name, int line) {
  if (const auto colour = ColourNamed(name)) return *colour;
  throw SourceFault{line, "\"" + std::string(name) + "\" is not a colour (0 to 31 or a name such as yellow)"};
}

std::string Cp437(std::string_view utf8, int line) {
  for (char c : utf8)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) throw SourceFault{line, "a control character"};
  const std::optional<std::string> bytes = Utf8ToCp437(utf8);
  if (!bytes) throw SourceFault{line, "not UTF-8, or a character that code page 437 lacks"};
  return *bytes;
}

class Reader {
 public:
  DocumentSource Read(std::istream& source) {
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
      line_ = number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      while (!line.empty() && line.back() == ' ') line.pop_back();
      // Comments and directives are told apart before the backslash is dropped, so a line of text
      // can begin with # or @ when a backslash stands before it.
      if (line.starts_with("#")) continue;
      if (line.starts_with("@")) {
        Directive(line);
        continue;
      }
      if (line.starts_with("\\")) line.erase(0, 1);
      AddLine(line);
    }
    // Two pages give three marks: one before each and this one to close the last.
    if (!document_.pageKeys.empty()) Put(PageMark, UniformColour(UniformBase + lineColour_));
    if (screens_) FillScreen();
    return std::move(document_);
  }

 private:
  void Directive(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (name == "@colour") {
      lineColour_ = Colour(argument, line_);
    } else if (name == "@page") {
      if (screens_) throw SourceFault{line_, "@page and @screen in one document"};
      Page(argument);
    } else if (name == "@screen") {
      if (!document_.pageKeys.empty()) throw SourceFault{line_, "@page and @screen in one document"};
      // An empty source line counts as a line here, while comments and @colour do not.
      if (!screens_ && !document_.text.empty()) throw SourceFault{line_, "lines before the first @screen"};
      if (screens_) FillScreen();
      screens_ = true;
      screenStart_ = document_.text.size();
    } else {
      throw SourceFault{line_, "unknown directive " + std::string(name) + " (@colour, @page or @screen)"};
    }
  }

  void Page(std::string_view keyName) {
    std::optional<Key> key;
    if (!keyName.empty()) {
      key = KeyByName(keyName);
      if (!key || keyName.size() == 1) throw SourceFault{line_, "\"" + std::string(keyName) + "\" is not the name of a key"};
      // Duplicates are found by the name that KeyName gives, not by the spelling in the source.
      if (!keys_.insert(KeyName(*key)).second) throw SourceFault{line_, std::string(keyName) + " has a page already"};
    }
    Put(PageMark, UniformColour(UniformBase + lineColour_));
    // A page without a key is kept as an empty entry, so that positions in pageKeys match the
    // order of the pages.
    document_.pageKeys.push_back(key);
  }

  void FillScreen() {
    const std::size_t lines = document_.text.size() - screenStart_;
    if (lines > ScreenPageLines)
      throw SourceFault{line_, "a screen page of " + std::to_string(lines) + " lines: at most 21 fit"};
    // A screen of 18 lines gets 3 blank ones, white whatever @colour says.
    for (std::size_t n = lines; n < ScreenPageLines; ++n) Put(BlankLine, UniformColour(UniformBase + White));
  }

  // Text and a colour for each character; uniform when the line has no tag.
  void AddLine(std::string_view line) {
    // ab{red}cd{}e in line colour 7 gives abcde with colours 7 7 4 4 7; an empty tag returns to
    // the line colour.
    std::string text, colours;
    bool tagged = false;
    int colour = lineColour_;
    std::string run;  // UTF-8 of the characters in `colour` not yet converted
    auto endRun = [&] {
      const std::string bytes = Cp437(run, line_);
      text += bytes;
      colours.append(bytes.size(), static_cast<char>(colour));
      run.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '{') {
        run += line[i];
      } else if (i + 1 < line.size() && line[i + 1] == '{') {
        run += '{';
        ++i;
      } else {
        const std::size_t close = line.find('}', i);
        if (close == std::string_view::npos) throw SourceFault{line_, "a { without its }"};
        // The run must be closed before `colour` changes, since endRun paints it in the current
        // one.
        endRun();
        const std::string_view tag = line.substr(i + 1, close - i - 1);
        colour = tag.empty() ? lineColour_ : Colour(tag, line_);
        tagged = true;
        i = close;
      }
    }
    endRun();
    // Counted after conversion, where a character is one byte; tags do not count, and a doubled
    // brace counts once.
    if (text.size() > MaxLineLength)
      throw SourceFault{line_, "a line of " + std::to_string(text.size()) + " characters: at most 80 fit"};
    if (text == PageMark) throw SourceFault{line_, "a line reading ~P: pages begin with @page"};
    // A line of tags alone has no characters to colour and becomes a blank line in the line
    // colour.
    if (text.empty() || !tagged) {
      Put(text.empty() ? BlankLine : text, UniformColour(UniformBase + lineColour_));
      return;
    }
    Put(text, colours);
  }

  void Put(std::string text, std::string colours) {
    document_.text.push_back(std::move(text));
    document_.colours.push_back(std::move(colours));
  }

  DocumentSource document_;
  std::set<std::string> keys_;
  int line_ = 0;
  int lineColour_ = White;
  bool screens_ = false;
  std::size_t screenStart_ = 0;
};

std::string LineFile(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  return file + '\x1A';
}

}  // namespace

// A new Reader each time, because Read moves its document out.
DocumentSource ReadDocumentSource(std::istream& source) { return Reader().Read(source); }

std::string TextFile(const DocumentSource& document) { return LineFile(document.text); }

std::string ColourFile(const DocumentSource& document) {
  std::vector<std::string> encoded;
  for (const std::string& colours : document.colours) encoded.push_back(EncodeColourLine(colours));
  return LineFile(encoded);
}

// Each position stands for a page and holds the scan code of its key. Pages without an extended
// key, and positions past the last page, hold the first page's code: scan codes 59, none, 60 with
// length 5 give 59 59 60 59 59.
std::string KeyTable(const DocumentSource& document, std::size_t length) {
  const auto& keys = document.pageKeys;
  if (keys.size() > length)
    throw SourceFault{0, std::to_string(keys.size()) + " pages: a key table has room for " + std::to_string(length)};
  if (keys.empty() || !keys.front() || !keys.front()->IsExtended())
    throw SourceFault{0, "the first page must be the page of an extended key: its code fills the table"};
  const char filler = static_cast<char>(keys.front()->Scan);
  std::string table(length, filler);
  for (std::size_t page = 0; page < keys.size(); ++page)
    if (keys[page] && keys[page]->IsExtended()) table[page] = static_cast<char>(keys[page]->Scan);
  return table;
}

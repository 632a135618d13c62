#include "convert/text_import.h"

#include "editor/line_wrap.h"
#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/document_store.h"
#include "frame/cp437.h"

#include <optional>
#include <string_view>

namespace {

constexpr char Replacement = '?';
constexpr std::size_t TabWidth = 8;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Typographic punctuation that code page 437 lacks, in the plain forms a typewriter gives it.
std::optional<std::string_view> PlainForm(char32_t c) {
  switch (c) {
    case U'\u2018': case U'\u2019': case U'\u201A': case U'\u201B': case U'\u2032': return "'";
    case U'\u201C': case U'\u201D': case U'\u201E': case U'\u201F': case U'\u2033': return "\"";
    case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2013': case U'\u2014': case U'\u2015': case U'\u2212': return "-";
    case U'\u2026': return "...";
    default: return std::nullopt;
  }
}

// The glyphs of codes 10, 13 and 26 (◙ ♪ →) would end the line or the file they stand in.
bool FitsALine(uint8_t code) { return code != 10 && code != 13 && code != 26; }

}  // namespace

ImportedText ImportText(std::string_view utf8) {
  if (utf8.starts_with(ByteOrderMark)) utf8.remove_prefix(ByteOrderMark.size());
  ImportedText imported;
  std::string line;
  const auto endLine = [&] {
    if (line.size() > MaxLineLength) ++imported.wrappedLines;
    AddWrapped(std::move(line), imported.lines);
    line.clear();
  };
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = NextUtf8Character(utf8, at);
    if (c == U'\n' || c == U'\r') {
      if (c == U'\r' && at < utf8.size() && utf8[at] == '\n') ++at;
      endLine();
    } else if (c == U'\t') {
      line.append(TabWidth - line.size() % TabWidth, ' ');
    } else if (const auto code = c && !IsControl(*c) ? UnicodeToCp437(*c) : std::nullopt; code && FitsALine(*code)) {
      line += static_cast<char>(*code);
    } else if (const auto plain = c ? PlainForm(*c) : std::nullopt) {
      line += *plain;
      ++imported.plainPunctuation;
    } else {
      line += Replacement;
      ++imported.replacedCharacters;
    }
  }
  if (!line.empty()) endLine();
  return imported;
}

void WriteImportedPair(Disk& disk, std::string_view name, const std::vector<std::string>& lines, int colourCode) {
  WriteImportedPair(disk, name, lines, std::vector<std::string>(lines.size(), UniformColour(colourCode)));
}

void WriteImportedPair(Disk& disk, std::string_view name, const std::vector<std::string>& lines,
                       const std::vector<std::string>& colours) {
  CheckPairName(name);
  LineWriter text(disk, name, WriteMode::Create);
  for (const std::string& line : lines) text.WriteLine(line);
  text.Finish();
  // A name beginning with "!" has no colour file, as when the editor saves it.
  if (name.starts_with('!')) {
    text.Close();
    return;
  }
  LineWriter colourFile(disk, ColourFileName(name), WriteMode::Create);
  for (const std::string& colour : colours) colourFile.WriteLine(EncodeColourLine(colour));
  CloseTogether(text, colourFile);
}

/*
 * Decodes UTF-8 one character at a time into code page 437 lines, wraps each finished line to the
 * page width, and counts what was changed on the way. The writers then store such lines with their
 * colours as a pair of files.
 */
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

// The editor's own end of a file, which a text it saved ends with.
constexpr char EndOfFile = 26;

}  // namespace

ImportedText ImportText(std::string_view utf8) {
  if (utf8.starts_with(Utf8ByteOrderMark)) utf8.remove_prefix(Utf8ByteOrderMark.size());
  if (utf8.ends_with(EndOfFile)) utf8.remove_suffix(1);
  ImportedText imported;
  std::string line;
  const auto endLine = [&] {
    if (line.size() > MaxLineLength) ++imported.wrappedLines;
    AddWrapped(std::move(line), imported.lines);
    // A moved-from string has no certain content, so it is emptied before the next line.
    line.clear();
  };
  for (std::size_t at = 0; at < utf8.size();) {
    // The loop has no step of its own: it relies on this call to move `at` on.
    const std::optional<char32_t> c = NextUtf8Character(utf8, at);
    if (c == U'\n' || c == U'\r') {
      if (c == U'\r' && at < utf8.size() && utf8[at] == '\n') ++at;
      endLine();
    } else if (c == U'\t') {
      // With 5 columns filled this adds 3 blanks; with 8 it adds 8.
      line.append(TabWidth - line.size() % TabWidth, ' ');
    } else if (const auto code = c ? GlyphCode(*c) : std::nullopt) {
      line += static_cast<char>(*code);
    } else if (const auto plain = c ? NearestAscii(*c) : std::nullopt) {
      line += *plain;
      ++imported.plainPunctuation;
    } else {
      line += Replacement;
      ++imported.replacedCharacters;
    }
  }
  // Only a last line without a line end is left here; a text ending in LF gains no extra blank
  // line.
  if (!line.empty()) endLine();
  return imported;
}

void WriteImportedPair(Disk& disk, std::string_view name, const std::vector<std::string>& lines, int colourCode) {
  WriteImportedPair(disk, name, lines, std::vector<std::string>(lines.size(), UniformColour(colourCode)));
}

void WriteImportedPair(Disk& disk, std::string_view name, const std::vector<std::string>& lines,
                       const std::vector<std::string>& colours) {
  // Checked first, so that a refused name creates no file.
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
  // The text stays open until the colours are written, so that both files change together.
  CloseTogether(text, colourFile);
}

#include "generator/message_source.h"

#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/message_file.h"
#include "generator/document_source.h"
#include "generator/source_fault.h"
#include "frame/cp437.h"

namespace {

constexpr int HighestRecord = 400;  // Alt-R and Alt-W edit 1 to 300 and keep the later ones
constexpr std::string_view KeyTableForm = "@keys ";

// The number at the start of a record line, which must be followed by a space or nothing.
int RecordNumber(std::string_view line, int lineNumber) {
  const std::string_view field = line.substr(0, 3);
  const bool wellFormed = field.size() == 3 &&
                          field.find_first_not_of("0123456789") == std::string_view::npos &&
                          (line.size() == 3 || line[3] == ' ');
  if (!wellFormed)
    throw SourceFault{lineNumber, "expected a three-digit record number, a space and the text"};
  const int number = std::stoi(std::string(field));
  if (number < 1 || number > HighestRecord)
    throw SourceFault{lineNumber, "record number " + std::string(field) + " is outside 001 to " +
                                      std::to_string(HighestRecord)};
  return number;
}

std::string RecordText(std::string_view utf8, int number, int line) {
  const std::string name = "record " + std::to_string(number);
  // A tab or other control byte is a slip in the source; the screen glyphs of codes 1-31 are
  // written as themselves.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      throw SourceFault{line, name + " holds a control character"};
  std::optional<std::string> text = Utf8ToCp437(utf8);
  if (!text)
    throw SourceFault{line, name + " is not UTF-8 or holds a character that code page 437 lacks"};
  if (text->size() > static_cast<std::size_t>(MessageLength))
    throw SourceFault{line, name + " is " + std::to_string(text->size()) +
                                " characters long, at most " + std::to_string(MessageLength) +
                                " fit"};
  text->resize(MessageLength, ' ');
  return *text;
}

// A fault in the document source is told at the record's line, with the place in that file.
std::string KeyTableRecord(const std::filesystem::path& document, int line) {
  std::ifstream source(document, std::ios::binary);
  if (!source) throw SourceFault{line, "cannot read " + document.string()};
  try {
    return KeyTable(ReadDocumentSource(source), MessageLength);
  } catch (const SourceFault& fault) {
    throw SourceFault{line, document.string() + (fault.line > 0 ? ":" + std::to_string(fault.line) : "") + ": " + fault.what};
  }
}

}  // namespace

std::string MessageFile(std::istream& source, const std::filesystem::path& folder) {
  std::vector<std::string> records;  // records[n - 1] is record n
  std::string line;
  for (int lineNumber = 1; std::getline(source, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const int number = RecordNumber(line, lineNumber);
    if (static_cast<std::size_t>(number) <= records.size())
      throw SourceFault{lineNumber, "record " + std::to_string(number) +
                                        " is repeated or out of order (after record " +
                                        std::to_string(records.size()) + ")"};
    const std::string_view text = line.size() > 4 ? std::string_view(line).substr(4) : "";
    records.resize(static_cast<std::size_t>(number), std::string(MessageLength, ' '));
    records.back() = text.starts_with(KeyTableForm)
                         ? KeyTableRecord(folder / text.substr(KeyTableForm.size()), lineNumber)
                         : RecordText(text, number, lineNumber);
  }
  std::string file;
  for (const std::string& record : records) file += record;
  return file;
}

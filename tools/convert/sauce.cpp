/*
 * Reads and writes the 128-byte record at fixed offsets. ReadSauce cuts the record and its comment
 * block off the art and takes width and colour mode only from character data. SauceRecord appends
 * the fields in order, so their sizes must add up to the offsets that ReadSauce uses.
 */
#include "convert/sauce.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t RecordSize = 128, CommentLineSize = 64;
constexpr std::string_view RecordId = "SAUCE00", CommentId = "COMNT";
// Where the fields lie in the record.
constexpr std::size_t TitleAt = 7, TitleSize = 35, AuthorAt = 42, AuthorSize = 20, GroupAt = 62, GroupSize = 20;
constexpr std::size_t DataTypeAt = 94, FileTypeAt = 95, WidthAt = 96, CommentsAt = 104, FlagsAt = 105;
constexpr uint8_t CharacterData = 1, AsciiFile = 0, AnsiMationFile = 2, AnsiFile = 1, IceFlag = 1;
constexpr std::string_view FontName = "IBM VGA";
constexpr std::size_t FontNameSize = 22;

uint8_t Byte(std::string_view record, std::size_t at) { return static_cast<uint8_t>(record[at]); }

// A text field without the blanks (or, from some tools, NULs) that pad it.
std::string Field(std::string_view record, std::size_t at, std::size_t size) {
  std::string_view field = record.substr(at, size);
  const std::size_t end = field.find_last_not_of(std::string_view(" \0", 2));
  // A field of padding alone has no last character to find and comes out empty.
  return std::string(field.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Longer text is cut and shorter text padded, so exactly `size` bytes are added and the next field
// starts in its place.
void PutField(std::string& record, std::string_view text, std::size_t size, char pad = ' ') {
  record += text.substr(0, size);
  record.append(size - std::min(size, text.size()), pad);
}

// Lowest byte first: 300 in two bytes is 44, then 1.
void PutNumber(std::string& record, std::size_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) record += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::optional<Sauce> ReadSauce(std::string_view file, std::string_view& art) {
  // Without a record the whole file is the art.
  art = file;
  if (file.size() < RecordSize || !file.substr(file.size() - RecordSize).starts_with(RecordId)) return std::nullopt;
  const std::string_view record = file.substr(file.size() - RecordSize);
  art = file.substr(0, file.size() - RecordSize);
  // Two comment lines make a block of 5 + 2 * 64 = 133 bytes. It is cut only when its COMNT mark
  // is where the count puts it; otherwise the bytes stay in the art.
  if (const std::size_t block = CommentId.size() + CommentLineSize * Byte(record, CommentsAt);
      Byte(record, CommentsAt) > 0 && art.size() >= block && art.substr(art.size() - block).starts_with(CommentId))
    art.remove_suffix(block);
  Sauce sauce{Field(record, TitleAt, TitleSize), Field(record, AuthorAt, AuthorSize), Field(record, GroupAt, GroupSize)};
  if (Byte(record, DataTypeAt) == CharacterData) {
    const uint8_t fileType = Byte(record, FileTypeAt);
    const int width = Byte(record, WidthAt) | Byte(record, WidthAt + 1) << 8;
    // A width of 0 leaves the default of 80 columns.
    if ((fileType == AsciiFile || fileType == AnsiFile || fileType == AnsiMationFile) && width > 0) sauce.width = width;
    sauce.iceColours = (Byte(record, FlagsAt) & IceFlag) != 0;
  }
  return sauce;
}

std::string SauceRecord(const Sauce& sauce, std::size_t rows, std::size_t artBytes, std::string_view date) {
  std::string record(RecordId);
  PutField(record, sauce.title, TitleSize);
  PutField(record, sauce.author, AuthorSize);
  PutField(record, sauce.group, GroupSize);
  PutField(record, date, 8);
  // A size or row count too big for its field is stored as the largest value that fits instead of
  // wrapping round.
  PutNumber(record, std::min<std::size_t>(artBytes, UINT32_MAX), 4);
  record += static_cast<char>(CharacterData);
  record += static_cast<char>(AnsiFile);
  PutNumber(record, static_cast<std::size_t>(sauce.width), 2);
  PutNumber(record, std::min<std::size_t>(rows, UINT16_MAX), 2);
  PutNumber(record, 0, 4);  // the third and fourth numbers mean nothing for ANSI art
  record += '\0';           // no comment block
  record += static_cast<char>(sauce.iceColours ? IceFlag : 0);
  PutField(record, FontName, FontNameSize, '\0');
  return record;
}

#include "files/document_pair.h"

#include <algorithm>
#include <array>
#include <utility>

#include "files/line_file.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_file.h"
#include "frame/short_name.h"

namespace {

using ByteTable = std::array<char, 256>;

// Every byte to itself, except that the colour bytes 10, 13 and 26 and their stored forms
// "<", "?" and "=" are swapped in the direction asked.
constexpr ByteTable ColourLineTable(bool encode) {
  ByteTable table{};
  for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = static_cast<char>(b);
  for (auto [colour, stored] : {std::pair<char, char>{10, '<'}, {13, '?'}, {26, '='}}) {
    const char from = encode ? colour : stored, to = encode ? stored : colour;
    table[static_cast<unsigned char>(from)] = to;
  }
  return table;
}
constexpr ByteTable EncodeTable = ColourLineTable(true), DecodeTable = ColourLineTable(false);

std::string Translate(std::string_view bytes, const ByteTable& table) {
  std::string out(bytes.size(), '\0');
  std::transform(bytes.begin(), bytes.end(), out.begin(), [&](char c) { return table[static_cast<unsigned char>(c)]; });
  return out;
}

// Reads lines into slots 1.. of one set until the file or the store ends.
template <typename Store>
int ReadSlots(Editor& ed, std::string_view name, Store store) {
  std::vector<std::string> lines = ReadLines(ed.disk, name, MaxCapacity).lines;
  for (std::size_t i = 0; i < lines.size(); ++i) store(static_cast<int>(i) + 1, std::move(lines[i]));
  return static_cast<int>(lines.size());
}

void WriteText(Editor& ed, LineWriter& writer, int first, int last) {
  for (int i = first; i <= last; ++i) writer.WriteLine(ed.TextLines(i));
}

void WriteColours(Editor& ed, LineWriter& writer, int first, int last) {
  for (int i = first; i <= last; ++i) writer.WriteLine(EncodeColourLine(ed.ColourLines(i)));
}

}  // namespace

std::string ColourFileName(std::string_view name) { return std::string(name.substr(0, name.find('.'))) + ".AT4"; }

std::string EncodeColourLine(std::string_view colours) { return Translate(colours, EncodeTable); }

std::string DecodeColourLine(std::string_view line) { return Translate(line, DecodeTable); }

void EnsureFileExists(Disk& disk, std::string_view name) { LineWriter(disk, name, WriteMode::Append).Close(); }

void WriteTextLines(Editor& ed, LineWriter& writer, int first, int last) {
  WriteText(ed, writer, first, last);
  writer.Close();
}

void WriteColourLines(Editor& ed, LineWriter& writer, int first, int last) {
  WriteColours(ed, writer, first, last);
  writer.Close();
}

int ReadTextLines(Editor& ed, std::string_view name) {
  return ReadSlots(ed, name, [&](int i, std::string line) { ed.TextLines(i) = std::move(line); });
}

int ReadColourLines(Editor& ed, std::string_view name) {
  return ReadSlots(ed, name, [&](int i, const std::string& line) { ed.ColourLines(i) = DecodeColourLine(line); });
}

void CheckPairName(std::string_view name) {
  const ShortName text = ParseShortName(name);
  const bool ownColourFile = SameFile(name, ColourFileName(name));
  const bool messageFile = text.drive == 'C' && text.name == UpperCase(MessageFileName);
  if (ownColourFile || messageFile) throw ErrorNumber{Errors::BadFileName};
}

void WritePair(Editor& ed, std::string_view name, int first, int last, WriteMode mode) {
  CheckPairName(name);
  LineWriter text(ed.disk, name, mode);
  LineWriter colours(ed.disk, ColourFileName(name), mode);
  WriteText(ed, text, first, last);
  WriteColours(ed, colours, first, last);
  text.Finish();
  colours.Finish();
  text.Commit();
  colours.Commit();
}

PairLines ReadPairLines(Disk& disk, std::string_view name, std::size_t maxLines) {
  LinesRead text = ReadLines(disk, name, maxLines);
  if (!text.complete) throw ErrorNumber{Errors::LinesDoNotFit};
  PairLines lines{std::move(text.lines), {}};
  lines.colours = ReadColourStrings(disk, ColourFileName(name), lines.text.size());
  return lines;
}

std::vector<std::string> ReadColourStrings(Disk& disk, std::string_view name, std::size_t maxLines) {
  std::vector<std::string> colours = ReadLines(disk, name, maxLines).lines;
  for (std::string& line : colours) line = DecodeColourLine(line);
  return colours;
}

void PutPairLines(Editor& ed, int first, const PairLines& lines) {
  for (std::size_t i = 0; i < lines.text.size(); ++i) {
    const int slot = first + static_cast<int>(i);
    ed.TextLines(slot) = lines.text[i];
    ed.ColourLines(slot) = i < lines.colours.size() ? lines.colours[i] : UniformColour(ed.DefaultColourCode);
  }
}

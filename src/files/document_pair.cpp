/*
 * Moves ranges of store slots out to files and lines of files back into slots, recoding colour
 * strings on the way. Text and colours share the same slot loops and differ only in a small
 * callable that fetches or stores one slot. Writing goes through a LineWriter, whose file takes
 * its place only once it is closed; reading goes through a LineReader and stops at the end of the
 * file or at a slot limit. PairLines holds a document outside the store until PutPairLines places
 * it.
 */
#include "files/document_pair.h"

#include <algorithm>
#include <array>
#include <utility>

#include "files/line_file.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/short_name.h"

namespace {

using ByteTable = std::array<char, 256>;

// Every byte to itself, except that the colour bytes 10, 13 and 26 and their stored forms
// "<", "?" and "=" are swapped in the direction asked.
constexpr ByteTable ColourLineTable(bool encode) {
  ByteTable table{};
  for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = static_cast<char>(b);
  // Only the entry for `from` changes. Encoding turns 10 into "<" but also leaves "<" as "<", and
  // decoding turns every "<" into 10, so a string comes back unchanged only if it held none of the
  // three stored forms.
  for (auto [colour, stored] : {std::pair<char, char>{10, '<'}, {13, '?'}, {26, '='}}) {
    const char from = encode ? colour : stored, to = encode ? stored : colour;
    table[static_cast<unsigned char>(from)] = to;
  }
  return table;
}
constexpr ByteTable EncodeTable = ColourLineTable(true), DecodeTable = ColourLineTable(false);

std::string Translate(std::string_view bytes, const ByteTable& table) {
  std::string out(bytes.size(), '\0');
  // The cast keeps the index within 0..255; where char is signed, a byte such as 200 would
  // otherwise index below the table.
  std::transform(bytes.begin(), bytes.end(), out.begin(), [&](char c) { return table[static_cast<unsigned char>(c)]; });
  return out;
}

// Reads lines into slots 1..lastSlot of one set until the file or those slots end.
template <typename Store>
int ReadSlots(LineReader& reader, int lastSlot, Store store) {
  // The count is also the number of the last slot filled. The limit is tested first, so at a full
  // range the remaining lines stay in the reader, where LoadNamedDocument goes on reading them.
  int count = 0;
  while (count < lastSlot && !reader.Ended()) store(++count, reader.ReadLine());
  return count;
}

// Leaves the writer open, so that WritePair can finish two files before either is put in place.
// Vacancy is judged by the text slot even when colours are written, which keeps the two files in
// step: with slots 1 to 3 and slot 2 vacant, both files hold two lines, from slots 1 and 3.
template <typename LineOf>
void WriteSlotsUnfinished(Editor& ed, LineWriter& writer, int first, int last, VacantSlots vacant, LineOf lineOf) {
  for (int i = first; i <= last; ++i)
    if (vacant == VacantSlots::Written || !IsVacant(ed.TextLines(i))) writer.WriteLine(lineOf(i));
}

template <typename LineOf>
void WriteSlots(Editor& ed, LineWriter& writer, int first, int last, VacantSlots vacant, LineOf lineOf) {
  WriteSlotsUnfinished(ed, writer, first, last, vacant, lineOf);
  writer.Close();
}

std::string_view TextOf(Editor& ed, int i) { return ed.TextLines(i); }
// The encoded string is a temporary; WriteLine appends its bytes to the writer's own buffer before
// it goes away.
std::string EncodedColoursOf(Editor& ed, int i) { return EncodeColourLine(ed.ColourLines(i)); }

}  // namespace

std::string ColourFileName(std::string_view name) {
  const std::string_view base = name.substr(0, name.find('.'));
  const std::string_view letters = base.size() >= 2 && base[1] == ':' ? base.substr(2) : base;  // not the drive's
  const bool lowerCase = std::any_of(letters.begin(), letters.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                         std::none_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  return std::string(base) + (lowerCase ? ".at4" : ".AT4");
}

void CheckPairName(std::string_view name) {
  const std::string text = UpperCase(name);
  const std::string withoutDrive = text.size() >= 2 && text[1] == ':' ? text.substr(2) : text;
  const bool hasColourFile = !withoutDrive.starts_with('!');
  // Compared in capitals, so "note.at4" is refused like "NOTE.AT4". A name beginning with "!" has
  // no colour file to clash with and skips the first test; the second ignores the drive, so
  // "A:emsg" is refused too.
  if ((hasColourFile && UpperCase(ColourFileName(name)) == text) || withoutDrive == "EMSG")
    throw ErrorNumber{Errors::BadFileName};
}

std::string EncodeColourLine(std::string_view colours) { return Translate(colours, EncodeTable); }

std::string DecodeColourLine(std::string_view line) { return Translate(line, DecodeTable); }

// The Close is what makes the file appear, since a writer dropped without it changes nothing.
void EnsureFileExists(Disk& disk, std::string_view name) { LineWriter(disk, name, WriteMode::Append).Close(); }

void WriteTextLines(Editor& ed, LineWriter& writer, int first, int last, VacantSlots vacant) {
  WriteSlots(ed, writer, first, last, vacant, [&](int i) { return TextOf(ed, i); });
}

void WriteColourLines(Editor& ed, LineWriter& writer, int first, int last, VacantSlots vacant) {
  WriteSlots(ed, writer, first, last, vacant, [&](int i) { return EncodedColoursOf(ed, i); });
}

void WritePair(Editor& ed, std::string_view name, int first, int last, VacantSlots vacant, WriteMode mode) {
  LineWriter text(ed.disk, name, mode);
  WriteSlotsUnfinished(ed, text, first, last, vacant, [&](int i) { return TextOf(ed, i); });
  text.Finish();
  if (name.starts_with('!')) {
    text.Close();
    return;
  }
  // Opened only after the text is finished but not yet committed: an error from here on destroys
  // both writers and leaves the old text file in place.
  LineWriter colours(ed.disk, ColourFileName(name), mode);
  WriteSlotsUnfinished(ed, colours, first, last, vacant, [&](int i) { return EncodedColoursOf(ed, i); });
  colours.Finish();
  CloseTogether(text, colours);
}

// Slots above the returned count are not touched, so a caller replacing the whole document must
// clear the store first, as LoadNamedDocument does.
int ReadTextLines(Editor& ed, LineReader& reader, int lastSlot) {
  return ReadSlots(reader, lastSlot, [&](int i, const std::string& line) { ed.TextLines.Set(i, line); });
}

int ReadColourLines(Editor& ed, LineReader& reader, int lastSlot) {
  return ReadSlots(reader, lastSlot, [&](int i, const std::string& line) { ed.ColourLines.Set(i, DecodeColourLine(line)); });
}

int ReadTextLines(Editor& ed, std::string_view name) {
  LineReader reader(ed.disk, name);
  return ReadTextLines(ed, reader, ed.TextLines.Last());
}

int ReadColourLines(Editor& ed, std::string_view name) {
  LineReader reader(ed.disk, name);
  return ReadColourLines(ed, reader, ed.ColourLines.Last());
}

PairLines ReadPairLines(Disk& disk, std::string_view name, std::size_t maxLines) {
  LinesRead text = ReadLines(disk, name, maxLines);
  if (!text.complete) throw ErrorNumber{Errors::LinesDoNotFit};
  PairLines lines{std::move(text.lines), {}};
  // The limit is the number of text lines, so there are never more colour strings than lines; a
  // shorter colour file simply gives fewer.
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
    // With first 5 and three lines, slots 5, 6 and 7 are set. The caller must already have made
    // sure that this range fits the store.
    const int slot = first + static_cast<int>(i);
    ed.TextLines.Set(slot, lines.text[i]);
    ed.ColourLines.Set(slot, i < lines.colours.size() ? lines.colours[i] : UniformColour(ed.DefaultColourCode));
  }
}

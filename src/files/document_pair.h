// The document pair: a text file holding each line's text and a colour file holding each
// line's colour string, encoded so that no colour byte can be taken for a line end or the
// end of the file. These routines move slots of the document store to and from such files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "frame/disk.h"

class LineWriter;
struct Editor;

// The part of the name before its first dot (all of it without one) followed by ".AT4";
// "LETTER.TXT" and "LETTER" share "LETTER.AT4", and "A:NOTE" gives "A:NOTE.AT4".
std::string ColourFileName(std::string_view name);
// Colour bytes 10, 13 and 26 stored as "<", "?" and "=", which no colour string holds.
std::string EncodeColourLine(std::string_view colours);
std::string DecodeColourLine(std::string_view line);

// Opens the file for appending and closes it: an existing file keeps its lines, a missing
// one becomes the single byte 26.
void EnsureFileExists(Disk& disk, std::string_view name);

// Writes slots first..last (vacant slots too; nothing when last < first) to a writer opened
// for writing or appending, then closes it.
void WriteTextLines(Editor& ed, LineWriter& writer, int first, int last);
void WriteColourLines(Editor& ed, LineWriter& writer, int first, int last);

// Reads the file's lines into the slots from 1 on, up to the store's last slot; lines beyond
// it are not read. The number of lines read.
int ReadTextLines(Editor& ed, std::string_view name);
int ReadColourLines(Editor& ed, std::string_view name);

// A name that a pair cannot be written under: its colour file would be the text file itself
// ("X.AT4"), or it is the message file. Error 64 for those and for any bad name.
void CheckPairName(std::string_view name);
// Slots first..last, vacant slots too, as the pair `name` and its colour file. Both files are
// written whole before either replaces its old one, so a failure leaves the old pair as it was.
void WritePair(Editor& ed, std::string_view name, int first, int last, WriteMode mode = WriteMode::Create);

// A document pair's lines held outside the store, so that a command can tell whether they fit
// before it changes anything.
struct PairLines {
  std::vector<std::string> text;     // as read, long lines not cut
  std::vector<std::string> colours;  // decoded; text lines beyond them have no colour string
};
// The text file `name` and as many lines of its colour file; error 50 (LinesDoNotFit) when the
// text file holds more than maxLines lines, 53 when either file is missing.
PairLines ReadPairLines(Disk& disk, std::string_view name, std::size_t maxLines);
// Up to maxLines decoded colour strings of a colour file; the rest of it is not read.
std::vector<std::string> ReadColourStrings(Disk& disk, std::string_view name, std::size_t maxLines);
// Slots first.. take the lines; one without a colour string takes DefaultColourCode.
void PutPairLines(Editor& ed, int first, const PairLines& lines);

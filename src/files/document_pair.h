// The document pair: a text file holding each line's text and a colour file holding each
// line's colour string, encoded so that no colour byte can be taken for a line end or the
// end of the file. These routines move slots of the document store to and from such files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "frame/disk.h"

class LineReader;
class LineWriter;
struct Editor;

// The part of the name before its first dot (all of it without one) followed by ".AT4", or
// ".at4" after a name in small letters; "LETTER.TXT" and "LETTER" share "LETTER.AT4",
// "A:NOTE" gives "A:NOTE.AT4" and "todo.txt" "todo.at4". Case aside, they are one name.
std::string ColourFileName(std::string_view name);
// Before a pair is written: error 64 for a name whose colour file would be the text file
// itself ("NOTE.AT4") and for the message file's own name, which only Alt-W writes.
void CheckPairName(std::string_view name);
// Colour bytes 10, 13 and 26 stored as "<", "?" and "=", which no colour string holds.
std::string EncodeColourLine(std::string_view colours);
std::string DecodeColourLine(std::string_view line);

// Opens the file for appending and closes it: an existing file keeps its lines, a missing
// one becomes the single byte 26.
void EnsureFileExists(Disk& disk, std::string_view name);

// Writes slots first..last (nothing when last < first) to a writer opened for writing or
// appending, then closes it. A saved document leaves its vacant slots out; the work files
// of the commands keep every slot, so that lines come back where they were.
enum class VacantSlots { Written, Skipped };
void WriteTextLines(Editor& ed, LineWriter& writer, int first, int last, VacantSlots vacant = VacantSlots::Written);
void WriteColourLines(Editor& ed, LineWriter& writer, int first, int last, VacantSlots vacant = VacantSlots::Written);

// Writes slots first..last as the pair `name` + its colour file (none for a name beginning
// with "!"): both files are written and flushed before either replaces its old file, and then
// both replace them as one change, so a failure (a full disk, or the program stopped part-way)
// leaves both old files as they were or puts both new ones in place. Appending adds the lines
// to both.
void WritePair(Editor& ed, std::string_view name, int first, int last, VacantSlots vacant,
               WriteMode mode = WriteMode::Create);

// Reads the file's lines into the slots from 1 on, up to lastSlot (the store's last slot when
// not given); lines beyond it are not read. The number of lines read.
int ReadTextLines(Editor& ed, LineReader& reader, int lastSlot);
int ReadColourLines(Editor& ed, LineReader& reader, int lastSlot);
int ReadTextLines(Editor& ed, std::string_view name);
int ReadColourLines(Editor& ed, std::string_view name);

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

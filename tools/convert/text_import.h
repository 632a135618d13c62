// A UTF-8 text file made into a document pair: its lines in code page 437, none longer than
// the 80 columns of a page, every line in one colour.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class Disk;

struct ImportedText {
  std::vector<std::string> lines;  // code page 437; an empty line is the editor's blank line
  int wrappedLines = 0;            // lines of the text longer than 80 characters
  int replacedCharacters = 0;      // characters without a code page 437 glyph, and bytes that are not UTF-8
  int plainPunctuation = 0;        // typographic quotes, dashes and ellipses given their ASCII forms
};

// LF, CR LF and CR end a line; a tab moves to the next multiple of 8 columns. A line longer
// than 80 characters is broken after the last word that fits, or at column 80 when no blank
// is there. Typographic quotes, dashes and the ellipsis become ' " - and "...". Control
// characters, other characters code page 437 lacks, and the three glyphs whose codes end a
// line or a file (◙ ♪ →, codes 10, 13, 26) become "?". The byte 26 that ends a text the editor
// saved ends the text; one elsewhere is a control character like the rest.
ImportedText ImportText(std::string_view utf8);

// Writes the text file `name` and its colour file, each line in the uniform colour `colourCode`,
// as the editor writes a pair: both replace their old files as one change. Error 64 for a name
// the editor would refuse (its own colour file, the message file).
void WriteImportedPair(Disk& disk, std::string_view name, const std::vector<std::string>& lines, int colourCode);
// The same with the colours of each line (`colours[i]` as a colour line of the store holds them).
void WriteImportedPair(Disk& disk, std::string_view name, const std::vector<std::string>& lines,
                       const std::vector<std::string>& colours);

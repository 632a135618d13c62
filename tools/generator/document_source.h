// The readable source of a shipped document pair (the manual documents FRONT and BACK, the
// demonstration demo): one document line a source line, in UTF-8, with a small markup for colours.
//
//   # ...          a remark, not part of the document
//   @colour C      the colour of the lines that follow, as a whole (white at the start)
//   @page [KEY]    a manual page begins, the page of KEY ("F1", "Shift-F2", "Alt-minus", "Esc"):
//                  the line "~P" that separates pages is written before it, and once more after
//                  the last page, so page n is what follows the n-th @page
//   @screen        a screen page of the demonstration begins; each such page is filled up with
//                  blank lines to the 21 rows of the page
//   other lines    a line of the document; a leading "\" is dropped (for text beginning with
//                  "#", "@" or "\"), trailing blanks are dropped, and an empty line is a blank line
//
// In a line, {C} colours the characters after it in C, {} goes back to the line's colour and {{
// stands for "{"; a line with such a tag is coloured character by character. C is a number from
// 0 to 31 (16 and above blink) or a name: black blue green cyan red magenta brown white grey
// lightblue lightgreen lightcyan lightred lightmagenta yellow brightwhite, after "blink " to blink.
// A line holds at most 80 characters of code page 437.
#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "frame/key.h"

struct DocumentSource {
  std::vector<std::string> text, colours;  // line by line; colours as the store holds them
  std::vector<std::optional<Key>> pageKeys;  // the key of each @page, in order
};

// Throws SourceFault.
DocumentSource ReadDocumentSource(std::istream& source);

// The two files of the pair: lines ended by CR LF, then one byte 26.
std::string TextFile(const DocumentSource& document);
std::string ColourFile(const DocumentSource& document);

// A key table of the manual search, one record long: the scan code of the key of page n at
// position n. Positions of pages without an extended key (Esc, Tab, Enter have fixed pages of
// their own) and those after the last page hold the code of the first page, which is found at
// position 1 first, so no key can reach them. Throws SourceFault (line 0) for more pages than
// a record has positions, or a first page without an extended key.
std::string KeyTable(const DocumentSource& document, std::size_t length);

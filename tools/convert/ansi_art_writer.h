// A document as ANSI art for the art tools (viewers such as ansilove, art editors): code page
// 437 bytes, lines ended by CR LF, bright colours as bold, full blocks as blanks on a
// background of their colour, nothing after a line's last visible cell, and a SAUCE record.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "convert/coloured_lines.h"

struct AnsiArt {
  std::string bytes;
  int replaced = 0;  // glyphs whose codes an ANSI stream takes for controls (○ ◙ ♪ → ←), written as "?"
};

// Bright full blocks become bright backgrounds, which the art tools draw for blink when the
// record asks for iCE colours, only in a document where nothing blinks. `title` is the
// record's title; `date` (CCYYMMDD) its date.
AnsiArt AnsiArtOf(const std::vector<ColouredLine>& lines, std::string_view title, std::string_view date);

// A picture of an 80x25 text screen as a PNG: each cell in its colours of the classic PC
// palette, the glyphs of code page 437 in DejaVu Sans Mono stretched to fill the cell, so
// that line and block characters join. Drawn with cairo.
#pragma once
#include <string>

#include "frame/screen.h"

constexpr int CellWidth = 10, CellHeight = 20;  // pixels

// The PNG file's bytes; blinking characters are shown as they are in the visible half.
std::string PngOf(const Screen::Page& page);

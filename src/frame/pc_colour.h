// The sixteen colours of the PC text screen by their names, for the colours the program's own
// screens use; a foreground blinks with Blinking added.
#pragma once

namespace PcColour {
constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, LightGrey = 7,
              DarkGrey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13,
              Yellow = 14, White = 15;
constexpr int Blinking = 16;
}  // namespace PcColour

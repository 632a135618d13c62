// What the program assumes about the terminal it runs on, decided from TERM and COLORTERM
// alone (no terminfo): colour depth, how the cursor shape is set, whether it may be asked
// about its settings, which dialect of function-key sequences it speaks, and how long to wait
// after a lone Esc.
#pragma once
#include <chrono>
#include <string_view>

#include "frame/console.h"

// TrueColour: the PC's own shades as 24-bit colours, whatever the terminal's palette.
enum class ColourDepth { Eight, Sixteen, TrueColour };
enum class CursorShapes { Decscusr, LinuxConsole };

struct TerminalProfile {
  ColourDepth colours = ColourDepth::Sixteen;
  CursorShapes cursorShapes = CursorShapes::Decscusr;
  bool trueColour = false;  // COLORTERM says the terminal shows any 24-bit colour
  // The terminal takes xterm's private modes and answers its queries; the Linux console
  // would print what its parser does not know of them.
  bool xtermControls = true;
  bool vtShiftedFunctionKeys = false;
  std::chrono::milliseconds escTimeout{50};
};

// `remote` is a session over SSH, where the bytes of one key may come apart on the way.
TerminalProfile ProfileFor(std::string_view term, std::string_view colorTerm, bool remote);
TerminalProfile ProfileFromEnvironment();

// How colours are sent in the chosen palette: the PC's shades need 24-bit colour; without it
// the terminal's own palette stays.
ColourDepth ColoursFor(const TerminalProfile& profile, Palette palette);

// What the program assumes about the terminal it runs on, decided from TERM and COLORTERM
// alone (no terminfo): colour depth, how the cursor shape is set, whether it may be asked
// about its settings, which dialect of function-key sequences it speaks, and how long to wait
// after a lone Esc.
#pragma once
#include <chrono>
#include <string_view>

enum class ColourDepth { Eight, Sixteen };
enum class CursorShapes { Decscusr, LinuxConsole };

struct TerminalProfile {
  ColourDepth colours = ColourDepth::Sixteen;
  CursorShapes cursorShapes = CursorShapes::Decscusr;
  // The terminal takes xterm's private modes and answers its queries; the Linux console
  // would print what its parser does not know of them.
  bool xtermControls = true;
  bool vtShiftedFunctionKeys = false;
  std::chrono::milliseconds escTimeout{50};
};

// `remote` is a session over SSH, where the bytes of one key may come apart on the way.
TerminalProfile ProfileFor(std::string_view term, std::string_view colorTerm, bool remote);
TerminalProfile ProfileFromEnvironment();

// What the program assumes about the terminal it runs on, decided from TERM, COLORTERM and
// the terminal's terminfo entry: colour depth, how the cursor shape is set, whether it may be
// asked about its settings, which dialect of function-key sequences it speaks, its keypad
// mode, whether erasing fills with the background, and how long to wait after a lone Esc.
#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/console.h"
#include "platform/terminal/key_decoder.h"

// TrueColour: the PC's own shades as 24-bit colours, whatever the terminal's palette.
enum class ColourDepth { Eight, Sixteen, TrueColour };
// DrawnInCells: rxvt-unicode draws its cursor in one colour, by default its foreground (black
// in its default colours), which cannot be seen on black cells; it does not tell that colour,
// so it could not be put back if changed. There the renderer draws the cursor into the cells
// (the block in reverse colours, the insert shape as an underline) and hides the terminal's.
enum class CursorShapes { Decscusr, DrawnInCells, LinuxConsole };
// A terminal multiplexer between the program and the terminal the user types at.
enum class Multiplexer { None, Tmux, Screen };

struct TerminalProfile {
  ColourDepth colours = ColourDepth::Sixteen;
  CursorShapes cursorShapes = CursorShapes::Decscusr;
  bool trueColour = false;  // COLORTERM says the terminal shows any 24-bit colour
  // The terminal takes xterm's private modes and answers its queries; the Linux console
  // would print what its parser does not know of them.
  bool xtermControls = true;
  bool vtShiftedFunctionKeys = false;
  bool escPrefixedSequences = false;  // see KeyDecoderOptions
  bool escBeforeAltSequences = false;  // see KeyDecoderOptions
  std::chrono::milliseconds escTimeout{50};
  // Where not, blanks are written in place of erasing (GNU screen).
  bool backgroundErase = true;
  // Without it (dumb) the editor cannot be shown.
  bool cursorAddressing = true;
  // A window title, set and put back through xterm's title stack.
  bool title = false;
  // The keypad's application mode, and the sequences its keys then send (from terminfo).
  std::string keypadOn = "\x1b[?1h\x1b=", keypadOff = "\x1b[?1l\x1b>";
  std::vector<std::pair<std::string, Key>> keys;
  Multiplexer multiplexer = Multiplexer::None;
  // The mouse is asked for unless CUST.QZ says otherwise. Not under GNU screen: while a
  // program asks it for button reports, screen holds a lone Esc until the next key comes and
  // sends the two as one Alt key, so Esc could never cancel a question.
  bool mouseByDefault = true;
  // The locale's charset where it has one byte per character: see KeyDecoderOptions.
  std::vector<char32_t> singleByteCharset;
};

// `remote` is a session over SSH, where the bytes of one key may come apart on the way. An
// unknown TERM gets xterm's terminfo facts; an empty one, none (the terminal cannot be used).
TerminalProfile ProfileFor(std::string_view term, std::string_view colorTerm, bool remote);
// The multiplexer the program runs directly under, from $TMUX ("socket,server pid,session")
// and $STY ("screen pid.tty.host"). With both set, the one whose server is the nearer of the
// program's `ancestors` (parent first); where neither server is among them, none: wrapped
// for the wrong one, pass-through bytes would show as text.
Multiplexer InnermostMultiplexer(std::string_view tmux, std::string_view sty, const std::vector<int>& ancestors);
// ProfileFor TERM and COLORTERM, and the multiplexer that $TMUX or $STY tell of.
TerminalProfile ProfileFromEnvironment();

KeyDecoderOptions DecoderOptionsFor(const TerminalProfile& profile);

// How colours are sent in the chosen palette: the PC's shades need 24-bit colour; without it
// the terminal's own palette stays.
ColourDepth ColoursFor(const TerminalProfile& profile, Palette palette);

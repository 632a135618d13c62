// The colour commands. Alt-1 to Alt-8 colour the current line (line mode) or the character
// under the cursor (character mode), Alt-9 switches between the two modes, Alt-C sets the
// screen's base colour, Alt-P colours the marked column stretch, Alt-= gives the whole
// document one colour and Alt-O turns per-character colour strings of one colour back into
// the uniform form. A key whose test fails does nothing, without a message or a beep.
#pragma once
#include "frame/next.h"

struct Editor;

// Alt-1, 2, 3, 4, 6 and 7: the colour of the key's digit.
Next ColourKey(Editor& ed);
// Alt-5: colours 2 to 7 become bright (8 added).
Next BrightenKey(Editor& ed);
// Alt-8: colours that do not blink yet begin to (16 added); per character only 2 to 15.
Next BlinkKey(Editor& ed);
// Alt-9: line mode ("L") and character mode ("C") change places; row 24 shows the mode.
Next ToggleColourMode(Editor& ed);
// Alt-C: ScreenColour from 0 to 7; any other number leaves it.
Next SetScreenColour(Editor& ed);
// Alt-P: the F1 to F2 columns of every block line that holds them take the typed colour.
// A colour outside 0 to 31, or an F2 column left of the F1 column, is refused (error 5)
// before any line changes, and the marks stay.
Next PaintBlockColumns(Editor& ed);
// Alt-=: every line, and every new line from now on, in the typed colour 2 to 15.
Next ColourDocument(Editor& ed);
// Alt-O: a per-character colour string whose codes are all one colour becomes that uniform
// code. An empty colour string stops it there with error 5.
Next CompactColourStrings(Editor& ed);

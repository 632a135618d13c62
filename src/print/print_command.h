// F5, the print command: the print range and the choice between the plain listing and the
// colour print; and Alt-F5, the form feed.
#pragma once
#include "frame/next.h"

struct Editor;

// F5: asks for the kind of print (Esc: none). Any other answer first writes the print range
// into BlockStart and BlockEnd: the marked block, or line 1 to the last line with text where
// no usable block is marked. B or b: plain listing; C or c: colour print.
Next PrintCommand(Editor& ed);
// Alt-F5: FF and CR LF to LPT1:; no redraw.
Next FormFeed(Editor& ed);

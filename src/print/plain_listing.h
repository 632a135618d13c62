// The plain listing: the print range as it stands, without colours or control sequences, on
// LPT1:, steered by directive lines that begin with "~": "~P" (or "$P" anywhere in a line)
// ends the page, "~TITLE=" sets the title of the pages that follow, "~DOUBLESPACE" and
// "~SINGLESPACE" set the spacing. Every later page begins with the title and a blank line.
#pragma once
#include "frame/next.h"

struct Editor;

// The B choice of F5: lists BlockStart..BlockEnd, then clears the marks.
Next PlainListing(Editor& ed);

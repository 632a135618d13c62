// F10: the help pages, read from the message file. The first page offers "2" (the page at
// record 260), "3" (the manual search) and Esc (back to the text); any other key goes on
// through the five pages of the tour. Every way out redraws the editing screen.
#pragma once
#include "frame/next.h"

struct Editor;

// A help page starts at its record and holds at most 23 records; a record beginning with "~P"
// ends it early and is not shown.
constexpr int FirstHelpPageRecord = 151;

Next HelpPages(Editor& ed);

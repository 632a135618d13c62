// Alt-0 goes to a line by its number, Ctrl-Right and Ctrl-Left jump a word, Tab jumps to the
// next stop of the tab ruler, Alt-F1 takes the current line as the ruler, and Ctrl-C shows
// the page that follows the next page-break line "~P". None of them changes the text.
#pragma once
#include <string>

#include "frame/next.h"

struct Editor;

constexpr int NoTabStopRecord = 123, GoToLineRecord = 136;
// The page-break line of printing.
inline const std::string PageBreakLine = "~P";

Next GoToLine(Editor& ed);
// To the column after the next space; a space in column 80 has no column after it on the
// row, so it counts as no next word.
Next WordRight(Editor& ed);
Next WordLeft(Editor& ed);
Next TabToNextStop(Editor& ed);
Next SetTabRuler(Editor& ed);
Next NextPageMark(Editor& ed);

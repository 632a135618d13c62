// The block commands on whole marked lines: Shift-F10 deletes the block, Alt-T swaps the two
// marked lines and Alt-G appends the second marked line to the first. Each clears the marks.
#pragma once
#include "frame/next.h"

struct Editor;

// Shift-F10: the marked lines leave the document; the view goes back to the one F1 was
// pressed in, so the line after the block stands where the block began.
Next DeleteBlock(Editor& ed);
// Alt-T: lines BlockStart and BlockEnd change places, text and colours. Without both marks
// the key does nothing, silently.
Next SwapMarkedLines(Editor& ed);
// Alt-G: the BlockEnd line's text is appended to the BlockStart line's (cut to 80), which
// takes the default colour; the BlockEnd line stays. Silent without both marks.
Next AppendMarkedLine(Editor& ed);

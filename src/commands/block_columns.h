// The block commands on columns: from the cursor column in every line of the marked block,
// Alt-F writes a text over the line, Alt-D deletes columns and Alt-I inserts blank ones;
// Alt-M moves the marked column stretch (F1 column to F2 column) to the cursor column. Each
// keeps a per-character colour string in step with its text, skips the lines too short for
// it, and clears the marks once it has run.
#pragma once
#include "frame/next.h"

struct Editor;

// Alt-F: the text typed at the prompt replaces as many characters from the cursor column,
// on every block line that reaches at least one character beyond them.
Next OverwriteBlockColumn(Editor& ed);
// Alt-D: the typed number of characters from the cursor column on leave every block line
// that holds them all. A negative count is refused (error 5) before any line changes.
Next DeleteBlockColumns(Editor& ed);
// Alt-I: the typed number of blanks (colour 7) go in front of the cursor column on every
// block line that reaches beyond it and stays within 80 characters. A negative count is
// refused (error 5) before any line changes.
Next InsertBlockColumns(Editor& ed);
// Alt-M: the stretch of up to 40 columns moves in front of the cursor column on every block
// line that holds it whole. A stretch wider than 40 or reversed changes nothing and keeps the
// marks; so does a cursor on or inside the stretch, with a beep.
Next MoveBlockColumns(Editor& ed);

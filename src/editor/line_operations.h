// Whole lines and the view: opening a line below the cursor, deleting the current line, the
// page keys and starting a new document. Lines move by shifting the slots of text and
// colours together; the used part of the document ends at the first vacant slot.
#pragma once
#include "frame/next.h"

struct Editor;

// F3: a blank line below the current one, the cursor on it.
Next OpenLineBelow(Editor& ed);
// Makes room below the current line for a command that fills it: the lines below move down
// one slot and line CurrentLine + 1 is a copy of the current line. On the last page row the
// page moves on so that the new line stands on row 1. When there is no room it says
// "INSERT:NO ROOM" and gives false; the caller then ends at home.
bool OpenLineBelowInner(Editor& ed);
// The room that `count` calls of OpenLineBelowInner on a line of text make, in one pass: the
// lines from `line` on move down into the first `count` vacant slots after it (at most the
// first slot of the reserve), lines line+1..line+count become copies of `line`, and the page
// moves on by a page for each line when the cursor is on the last page row. A vacant `line`
// gets the same room (line by line, its vacant copies would leave room for one line only).
// False, with nothing changed, when there are fewer such vacant slots.
bool MakeRoomBelow(Editor& ed, int line, int count);
// F4: the current line goes into DeletedLine and the lines below move up.
Next DeleteLine(Editor& ed);

Next PageUp(Editor& ed);
Next PageDown(Editor& ed);
Next TopOfDocument(Editor& ed);
Next EndOfDocument(Editor& ed);
Next CurrentLineToTop(Editor& ed);
Next SetBookmark(Editor& ed);
Next GoToBookmark(Editor& ed);

// A cleared document named "AS"; when the marker file selects the demonstration, the run goes
// to it (Demonstration); otherwise, at start-up, waits for the key that ends the start-up screen.
Next NewDocument(Editor& ed, bool waitForKey);
// Alt-F6: a new document once the user confirms; refused while a personal file is open.
Next ConfirmNewDocument(Editor& ed);
constexpr int NewInPersonalFileRecord = 290;

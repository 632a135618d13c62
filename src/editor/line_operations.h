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
// After a redraw, the cursor to column 1 of `line`, which the page shows: after room made on
// the last page row the new line stands on row 1, or further down near the end of the store,
// where the page cannot move on a whole page.
void CursorToLine(Editor& ed, int line);
// "INSERT:NO ROOM" on the message row.
void ShowNoRoom(Editor& ed);
// The room that `count` calls of OpenLineBelowInner on a line of text make, in one pass: the
// lines from `line` on move down into the first `count` free slots after it (never into the
// reserve; vacant slots, and blank lines after the last line of text),
// lines line+1..line+count become copies of `line`, and the page
// moves on by a page for each line when the cursor is on the last page row. A vacant `line`
// gets the same room (line by line, its vacant copies would leave room for one line only).
// False, with nothing changed, when there are fewer such free slots.
bool MakeRoomBelow(Editor& ed, int line, int count);
// F4: the current line goes into DeletedLine and the lines below move up.
Next DeleteLine(Editor& ed);

// The cursor never stands below the page: where a key would take it past row 21, the page
// moves on one line instead, so that the key acts on a line the user sees. The page cannot
// move on when the next line would be one of the three reserve lines at the end of the store.
bool PageCanMoveOn(const Editor& ed);
// The cursor has just left the bottom of the page (a write past column 80 of row 21): the
// page moves on one line and the cursor goes to row 21, column 1, the next line. At the end
// of the store it beeps and the cursor goes back to column 80 of row 21.
Next MovePageOn(Editor& ed);
// Moves the page, when `line` is not on it, so that the line stands on row `row`.
void ShowLineOnRow(Editor& ed, int line, int row);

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

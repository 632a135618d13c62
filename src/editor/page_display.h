// Drawing the editing screen from the document store: the full redraw (with the repair of
// lines that cannot be shown), the page paint, the status row, and the two ways back into
// the edit loop that redraw (restart) or only home the cursor.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "frame/next.h"

struct Editor;

// Text and colour of a line that could not be painted and was replaced.
inline const std::string RepairedLineText = "IFC: line erased by Quillbright";
constexpr int RepairedLineColour = 113;
// Row 24 shows "i" here while insert mode lasts.
constexpr int InsertMarkColumn = 45;

void RedrawScreen(Editor& ed);
// The notice kept for the message row, shown now (the redraw shows it otherwise), and gone.
void ShowKeptNotice(Editor& ed);
// Rows 1..21 only; an error while a line is painted reaches the caller.
void PaintPage(Editor& ed);
// One line of text with its colour string on a page row, from column 1, as the page shows it
// (cursor hidden). A colour that cannot be shown raises error 5.
void PaintText(Editor& ed, int row, std::string_view text, std::string_view colours);
// Alt-F2: the page painted afresh on a cleared screen, the cursor where it was.
Next RepaintPage(Editor& ed);
// Row 24: line number, column and time; the cursor goes back where it was.
void RefreshStatus(Editor& ed);
// The mark of unsaved work that row 24 shows right after the document's name ("file=LETTER*"),
// when row 24 shows the status; none when it shows something else.
std::optional<bool> UnsavedMarkShown(const Editor& ed);
// The mark made right again where it is wrong; the cursor and the colours stay.
void RefreshUnsavedMark(Editor& ed);
Next GoHome(Editor& ed);
Next ReturnToEditing(Editor& ed);

// The foreground from the current line's colour string (uniform lines: minus 100).
void SetLineColour(Editor& ed);
// The current line from CursorCol to LineLength, each character in its own colour.
void RepaintTail(Editor& ed);
// Bytes still free for text, as row 24 shows it after the document name.
int FreeMemory(const Editor& ed);

/*
 * Binds the editor's keys to their commands in one fixed table. The constexpr helpers turn a
 * character code, a scan code or a key number into a Key, each row joins such keys to a handler
 * and a short name, and KeyTable gives a view of the rows. Key dispatch indexes them once, at the
 * first key, and then calls the handler of the row it finds; the Next that comes back steers the
 * edit loop. A character without a row is typed into the text, while an extended key without one
 * only beeps.
 */
#include "app/key_table.h"

#include <array>

#include "commands/arithmetic.h"
#include "commands/block_columns.h"
#include "commands/block_lines.h"
#include "commands/block_marks.h"
#include "commands/centre_line.h"
#include "commands/clipboard.h"
#include "commands/colour_keys.h"
#include "commands/directory.h"
#include "commands/end_program.h"
#include "commands/find_replace.h"
#include "commands/kill_rename.h"
#include "commands/line_split.h"
#include "commands/line_stores.h"
#include "commands/merge.h"
#include "commands/message_editing.h"
#include "commands/navigation.h"
#include "commands/personal_files.h"
#include "commands/reformat.h"
#include "commands/sort_block.h"
#include "commands/spell_check.h"
#include "commands/system_clipboard.h"
#include "commands/undo_redo.h"
#include "editor/cursor_keys.h"
#include "editor/key_help.h"
#include "editor/line_operations.h"
#include "editor/page_display.h"
#include "editor/paste.h"
#include "editor/typing.h"
#include "files/load_document.h"
#include "files/save_document.h"
#include "help/help_pages.h"
#include "help/information_screen.h"
#include "print/print_command.h"

namespace {

namespace Scan = ScanCodes;

// A row built with this takes its character away from typing, since DispatchTableKey reaches
// TypeCharacterKey only when no row holds the key.
constexpr Key Char(uint8_t c) { return Key::Character(c); }
constexpr Key Ext(uint8_t scan) { return Key::Extended(scan); }
constexpr Key Fn(int n) { return Ext(Scan::FunctionKey(n)); }
// The ten codes of a bank follow one another: n = 1 gives ShiftF1 itself and n = 10 gives ShiftF1
// + 9. Nothing checks n, so one outside 1 to 10 would silently give a code beyond the bank. The
// Ctrl and Alt banks work the same way.
constexpr Key ShiftFn(int n) { return Ext(static_cast<uint8_t>(Scan::ShiftF1 + n - 1)); }
constexpr Key CtrlFn(int n) { return Ext(static_cast<uint8_t>(Scan::CtrlF1 + n - 1)); }
constexpr Key AltFn(int n) { return Ext(static_cast<uint8_t>(Scan::AltF1 + n - 1)); }
// The codes follow the digit row of the keyboard, where 0 stands after 9: digit 1 gives Alt1,
// digit 5 gives Alt1 + 4 and digit 0 gives Alt1 + 9. Without its own case, 0 would give the code
// just before Alt1.
constexpr Key AltDigit(int n) { return Ext(static_cast<uint8_t>(Scan::Alt1 + (n == 0 ? 9 : n - 1))); }
// Control characters that need rows of their own, or they would fall through to typing like any
// other character.
constexpr uint8_t LineFeed = 10, CtrlZ = 26;

// A key belongs in one row only, as a later row with the same key is never reached. Alt-5 has its
// own row for the bright colour and is therefore left out of the colour row just above; listed
// there too, it would never get to BrightenKey. Where keys share a row, as Ctrl-F1 to Ctrl-F5 do,
// the handler is passed only the Editor and must tell them apart by its state, such as the
// ScanCode set by DispatchKey. The rows hold vectors, so the table is filled at run time, during
// static initialisation.
const auto Table = std::to_array<KeyCommand>({
    {{Char(KeyChars::Enter)}, CursorToNextRow, "next row"},
    {{Char(KeyChars::Esc)}, CursorToRowStart, "start of the row"},
    {{Char(KeyChars::Backspace)}, CursorBack, "cursor left"},
    {{Char(KeyChars::Tab)}, TabToNextStop, "next tab stop"},
    {{Char(KeyChars::CtrlC)}, NextPageMark, "next page mark"},
    {{Char(KeyChars::CtrlL)}, IgnoreKey, "nothing"},
    {{Char(LineFeed)}, RefuseUnstorableByte, "not typed"},
    {{Char(CtrlZ)}, SuspendProgram, "suspend the program"},
    {{Ext(Scan::Up)}, CursorUp, "cursor up"},
    {{Ext(Scan::Down)}, CursorDown, "cursor down"},
    {{Ext(Scan::Left)}, CursorLeft, "cursor left"},
    {{Ext(Scan::Right)}, CursorRight, "cursor right"},
    {{Fn(1)}, MarkBlockStart, "mark block start"},
    {{Fn(2)}, MarkBlockEnd, "mark block end"},
    {{Fn(3)}, OpenLineBelow, "open a line"},
    {{Fn(4)}, DeleteLine, "delete the line"},
    {{Fn(5)}, PrintCommand, "print"},
    {{Fn(6)}, LoadDocument, "load a document"},
    {{Fn(7)}, FindAndReplace, "find and replace"},
    {{Fn(8)}, SaveDocument, "save the document"},
    {{Fn(9)}, NextKeyHelp, "next key help"},
    {{Fn(10)}, HelpPages, "help and manual"},
    {{Ext(Scan::Home)}, CursorHome, "top of the page"},
    {{Ext(Scan::PgUp)}, PageUp, "page up"},
    {{Ext(Scan::CtrlPgUp)}, TopOfDocument, "top of the document"},
    {{Ext(Scan::CtrlPgDn)}, EndOfDocument, "end of the document"},
    {{Ext(Scan::End)}, CursorToLineEnd, "end of the line"},
    {{Ext(Scan::PgDn)}, PageDown, "page down"},
    {{Ext(Scan::Ins)}, InsertKey, "insert mode"},
    {{Ext(Scan::Del)}, DeleteChar, "delete a character"},
    {{Ext(Scan::CtrlEnd)}, EraseToEnd, "erase to the line end"},
    {{ShiftFn(1)}, ShowDirectory, "directory"},
    {{ShiftFn(2)}, InformationScreen, "information screen"},
    {{Ext(Scan::CtrlRight)}, WordRight, "next word"},
    {{Ext(Scan::CtrlLeft)}, WordLeft, "previous word"},
    {{ShiftFn(3)}, CentreLine, "centre the line"},
    {{ShiftFn(4)}, CopyToLineStore, "keep the line"},
    {{ShiftFn(5)}, PutLineStore, "put back the kept line"},
    {{ShiftFn(6)}, CurrentLineToTop, "line to the top"},
    {{ShiftFn(7)}, ReformatBlock, "reformat the block"},
    {{ShiftFn(8)}, MoveBlock, "move the block"},
    {{ShiftFn(9)}, CopyBlock, "copy the block"},
    {{ShiftFn(10)}, DeleteBlock, "delete the block"},
    {{CtrlFn(1), CtrlFn(2), CtrlFn(3), CtrlFn(4), CtrlFn(5)}, OpenPersonalFile, "personal file"},
    {{CtrlFn(6)}, Resume, "resume the document"},
    {{CtrlFn(7)}, AppendToArchive, "block to the archive"},
    {{CtrlFn(8)}, OpenArchive, "open the archive"},
    {{CtrlFn(9)}, RenamePair, "rename a file"},
    {{CtrlFn(10)}, KillPair, "kill a file"},
    {{AltFn(1)}, SetTabRuler, "line as tab ruler"},
    {{AltFn(2)}, RepaintPage, "repaint the page"},
    {{AltFn(3)}, SortBlock, "sort the block"},
    {{AltFn(4)}, MergeDocument, "merge a document"},
    {{AltFn(5)}, FormFeed, "form feed"},
    {{AltFn(6)}, ConfirmNewDocument, "new document"},
    {{AltFn(7)}, WritePresetLine, "preset line"},
    {{AltFn(8)}, CopyToCharStore, "keep the character"},
    {{AltFn(9)}, TypeCharStore, "type the kept character"},
    {{AltFn(10)}, EndProgram, "end the program"},
    {{AltDigit(0)}, GoToLine, "go to a line"},
    {{Ext(Scan::AltMinus)}, SetBookmark, "set the bookmark"},
    {{Ext(Scan::AltEquals)}, ColourDocument, "one colour for all"},
    {{Ext(Scan::CtrlHome)}, GoToBookmark, "go to the bookmark"},
    {{Ext(Scan::AltC)}, SetScreenColour, "screen colour"},
    {{AltDigit(1), AltDigit(2), AltDigit(3), AltDigit(4), AltDigit(6), AltDigit(7)}, ColourKey, "colour"},
    {{AltDigit(5)}, BrightenKey, "bright colour"},
    {{AltDigit(8)}, BlinkKey, "blinking colour"},
    {{AltDigit(9)}, ToggleColourMode, "colour mode"},
    {{Ext(Scan::AltF)}, OverwriteBlockColumn, "text into the block column"},
    {{Ext(Scan::AltD)}, DeleteBlockColumns, "delete block columns"},
    {{Ext(Scan::AltI)}, InsertBlockColumns, "insert block columns"},
    {{Ext(Scan::AltT)}, SwapMarkedLines, "swap the marked lines"},
    {{Ext(Scan::AltS), Ext(Scan::AltQ), Ext(Scan::AltX)}, CalculateMarkedFigures, "figure arithmetic"},
    {{Ext(Scan::AltA)}, AddBlockColumn, "add up a column"},
    {{Ext(Scan::AltM)}, MoveBlockColumns, "move block columns"},
    {{Ext(Scan::AltB)}, SplitLine, "split the line"},
    {{Ext(Scan::AltU)}, RestoreDeletedLine, "restore the deleted line"},
    {{Ext(Scan::AltZ)}, UndoKey, "undo the last change"},
    {{Ext(Scan::AltY)}, RedoKey, "redo the change undone"},
    {{Ext(Scan::AltG)}, AppendMarkedLine, "join the marked lines"},
    {{Ext(Scan::AltP)}, PaintBlockColumns, "colour the block column"},
    {{Ext(Scan::AltO)}, CompactColourStrings, "compact the colours"},
    {{Ext(Scan::AltR)}, LoadMessageFile, "edit the message file"},
    {{Ext(Scan::AltW)}, SaveMessageFile, "write the message file"},
    {{Ext(Scan::Paste)}, PasteLines, "paste lines"},
    {{Ext(Scan::AltK)}, CheckSpelling, "check the spelling"},
    {{Ext(Scan::AltL)}, CopyToSystemClipboard, "copy to the system clipboard"},
});

}  // namespace

// The view stays valid for the whole run, and CommandOf relies on that when it keeps pointers to
// rows. A global initialised in another file must not call this, as the table may not be filled
// yet.
std::span<const KeyCommand> KeyTable() { return Table; }

#include "editor/key_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "commands/end_program.h"
#include "editor/autosave_step.h"
#include "editor/line_operations.h"
#include "editor/page_display.h"
#include "editor/typing.h"
#include "files/load_document.h"
#include "files/save_document.h"
#include "frame/editor.h"
#include "frame/message_ops.h"
#include "help/help_pages.h"
#include "help/information_screen.h"
#include "help/key_help.h"

namespace {

namespace Scan = ScanCodes;

constexpr int InsertMarkColour = 23;  // blinking white
constexpr uint8_t LineFeed = 10, EndOfFileByte = 26;
constexpr int PresetColumn = 40;

// A key whose command this program does not have: a beep, and the next key.
Next Unassigned(Editor& ed) {
  ed.Beep();
  return Next::WaitForKeys;
}

Next CursorTo(Editor& ed, int row, int col) {
  ed.CursorRow = static_cast<int16_t>(std::clamp(row, 1, LastEditRow));
  ed.CursorCol = static_cast<int16_t>(std::clamp(col, 1, MaxLineLength));
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::StatusRefresh;
}

Next Up(Editor& ed) { return CursorTo(ed, ed.CursorRow - 1, ed.CursorCol); }
Next Down(Editor& ed) { return CursorTo(ed, ed.CursorRow + 1, ed.CursorCol); }
Next Left(Editor& ed) { return CursorTo(ed, ed.CursorRow, ed.CursorCol - 1); }
Next Right(Editor& ed) { return CursorTo(ed, ed.CursorRow, ed.CursorCol + 1); }
Next EndOfLine(Editor& ed) { return CursorTo(ed, ed.CursorRow, std::min<int>(ed.LineLength + 1, MaxLineLength)); }
Next HomeKey(Editor&) { return Next::Home; }
Next NextKeyHelp(Editor& ed) {
  ShowKeyHelp(ed);
  return Next::WaitForKeys;
}

Next Insert(Editor& ed) {
  ed.screen.Locate(StatusRow, InsertMarkColumn);
  ed.screen.SetColour(InsertMarkColour);
  ed.screen.Write("i");
  ed.screen.SetColour(ed.ScreenColour);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return InsertMode(ed);
}

Next CopyToLineStore(Editor& ed) {
  ed.LineStore = {ed.TextLines(ed.CurrentLine), ed.ColourLines(ed.CurrentLine)};
  return Next::WaitForKeys;
}

Next PaintPageOnly(Editor& ed) {
  ed.screen.ClearScreen();
  PaintPage(ed);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::WaitForKeys;
}

Next NewDocumentKey(Editor& ed) {
  ed.ConfirmText = "New:are you sure!";
  Confirm(ed);
  if (!ed.Confirmed) return Unassigned(ed);
  ed.AutoSaveCount = 0;
  return NewDocument(ed, false);
}

Next WritePresetLine(Editor& ed) {
  const int line = ed.TopOffset + 1;
  ed.TextLines(line) = ed.PresetLine;
  // A per-character line keeps its colours; the preset's further characters are white, so the
  // line is not erased as broken at the next redraw.
  std::string& colours = ed.ColourLines(line);
  if (!colours.empty() && !IsUniform(FirstColourByte(colours)) && colours.size() < ed.PresetLine.size())
    colours.resize(ed.PresetLine.size(), NewTextColour);
  ed.screen.Locate(1, 1);
  ed.screen.Write(ed.PresetLine);
  ed.screen.Locate(1, PresetColumn);
  return Unassigned(ed);
}

Next CopyToCharStore(Editor& ed) {
  if (ed.LineLength >= ed.CursorCol) ed.CharStore = ed.TextLines(ed.CurrentLine)[static_cast<std::size_t>(ed.CursorCol - 1)];
  return Unassigned(ed);
}

Next TypeCharStore(Editor& ed) {
  ed.LastKey = Key::Character(static_cast<uint8_t>(ed.CharStore));
  return Next::Dispatch;
}

struct KeyRow {
  std::vector<uint8_t> scans;
  Handler handler;
};

constexpr uint8_t Fn(int n) { return Scan::FunctionKey(n); }
constexpr uint8_t ShiftFn(int n) { return static_cast<uint8_t>(Scan::ShiftF1 + n - 1); }
constexpr uint8_t CtrlFn(int n) { return static_cast<uint8_t>(Scan::CtrlF1 + n - 1); }
constexpr uint8_t AltFn(int n) { return static_cast<uint8_t>(Scan::AltF1 + n - 1); }
constexpr uint8_t AltDigit(int n) { return static_cast<uint8_t>(Scan::Alt1 + (n == 0 ? 9 : n - 1)); }

// In the order the keys are tested; the first row that holds the scan code wins. Rows whose
// command this program does not have yet are Unassigned.
const std::array<KeyRow, 75> ExtendedKeys{{
    {{Scan::Up}, Up},
    {{Scan::Down}, Down},
    {{Scan::Left}, Left},
    {{Scan::Right}, Right},
    {{Fn(1)}, Unassigned},  // mark the block start
    {{Fn(2)}, Unassigned},  // mark the block end
    {{Fn(3)}, OpenLineBelow},
    {{Fn(4)}, DeleteLine},
    {{Fn(5)}, Unassigned},  // print
    {{Fn(6)}, LoadDocument},
    {{Fn(7)}, Unassigned},  // find
    {{Fn(8)}, SaveDocument},
    {{Fn(9)}, NextKeyHelp},
    {{Fn(10)}, HelpPages},
    {{Scan::Home}, HomeKey},
    {{Scan::PgUp}, PageUp},
    {{Scan::CtrlPgUp}, TopOfDocument},
    {{Scan::CtrlPgDn}, EndOfDocument},
    {{Scan::End}, EndOfLine},
    {{Scan::PgDn}, PageDown},
    {{Scan::Ins}, Insert},
    {{Scan::Del}, DeleteChar},
    {{Scan::CtrlEnd}, EraseToEnd},
    {{ShiftFn(1)}, Unassigned},  // directory
    {{ShiftFn(2)}, InformationScreen},
    {{Scan::CtrlRight}, Unassigned},  // next word
    {{Scan::CtrlLeft}, Unassigned},   // previous word
    {{ShiftFn(3)}, Unassigned},  // centre the line
    {{ShiftFn(4)}, CopyToLineStore},
    {{ShiftFn(5)}, Unassigned},  // put back the line store
    {{ShiftFn(6)}, CurrentLineToTop},
    {{ShiftFn(7)}, Unassigned},  // reformat the block
    {{ShiftFn(8)}, Unassigned},  // move the block through the clipboard
    {{ShiftFn(9)}, Unassigned},  // copy the block through the clipboard
    {{ShiftFn(10)}, Unassigned},  // delete the block
    {{CtrlFn(1), CtrlFn(2), CtrlFn(3), CtrlFn(4), CtrlFn(5)}, Unassigned},  // personal files
    {{CtrlFn(6)}, Unassigned},   // resume
    {{CtrlFn(7)}, Unassigned},   // archive
    {{CtrlFn(8)}, Unassigned},   // save to the archive
    {{CtrlFn(9)}, Unassigned},   // rename a file
    {{CtrlFn(10)}, Unassigned},  // kill a file
    {{AltFn(1)}, Unassigned},    // tab ruler from the current line
    {{AltFn(2)}, PaintPageOnly},
    {{AltFn(3)}, Unassigned},  // sort
    {{AltFn(4)}, Unassigned},  // merge
    {{AltFn(5)}, Unassigned},  // form feed to the printer
    {{AltFn(6)}, NewDocumentKey},
    {{AltFn(7)}, WritePresetLine},
    {{AltFn(8)}, CopyToCharStore},
    {{AltFn(9)}, TypeCharStore},
    {{AltFn(10)}, EndProgram},
    {{AltDigit(0)}, Unassigned},  // go to a line
    {{Scan::AltMinus}, SetBookmark},
    {{Scan::AltEquals}, Unassigned},  // one colour for the whole document
    {{Scan::CtrlHome}, GoToBookmark},
    {{46}, Unassigned},  // Alt-C: screen colour
    {{AltDigit(1), AltDigit(2), AltDigit(3), AltDigit(4), AltDigit(5), AltDigit(6), AltDigit(7), AltDigit(8)},
     Unassigned},  // colour keys
    {{AltDigit(9)}, Unassigned},  // colour mode
    {{33}, Unassigned},  // Alt-F: text into the block column
    {{32}, Unassigned},  // Alt-D: delete block columns
    {{23}, Unassigned},  // Alt-I: insert block columns
    {{20}, Unassigned},  // Alt-T: swap the marked lines
    {{31, 16, 45}, Unassigned},  // Alt-S, Alt-Q, Alt-X: arithmetic on two figures
    {{30}, Unassigned},  // Alt-A: add up a column
    {{50}, Unassigned},  // Alt-M: move block columns
    {{48}, Unassigned},  // Alt-B: split the line
    {{22}, Unassigned},  // Alt-U: put back the deleted line
    {{34}, Unassigned},  // Alt-G: append the second marked line to the first
    {{25}, Unassigned},  // Alt-P: colour the block column
    {{24}, Unassigned},  // Alt-O: compact the colour strings
    {{19}, Unassigned},  // Alt-R: load the message file (maintenance level 5)
    {{17}, Unassigned},  // Alt-W: write the message file (maintenance level 5)
}};

}  // namespace

Next DispatchCharacter(Editor& ed, uint8_t c) {
  // Typing in column 80 of the last page row leaves the cursor below the page.
  if (ed.CursorRow > LastEditRow) {
    ed.CursorRow = LastEditRow;
    ed.screen.Locate(LastEditRow, 1);
    return Next::WaitForKeys;
  }
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  switch (c) {
    case KeyChars::Enter:
      if (ed.CursorRow + 1 > LastEditRow) {
        ed.screen.Locate(LastEditRow, 1);
        return Next::WaitForKeys;
      }
      ed.screen.Locate(ed.CursorRow + 1, 1);
      return Next::StatusRefresh;
    case KeyChars::Esc:
      ed.screen.Locate(ed.CursorRow, 1);
      return Next::StatusRefresh;
    case KeyChars::Backspace:
      ed.ScanCode = Scan::Left;
      return Left(ed);
    case KeyChars::Tab:     // next tab stop
    case KeyChars::CtrlC:   // next page mark
      return Unassigned(ed);
    case KeyChars::CtrlL:
      return Next::WaitForKeys;
    case LineFeed:
    case EndOfFileByte:
      // A text line cannot hold these bytes: a file reader would take them for a line end
      // or the end of the file.
      return Unassigned(ed);
    default:
      TypeChar(ed, c);
      return AutoSaveStep(ed);
  }
}

Next DispatchExtended(Editor& ed) {
  for (const KeyRow& row : ExtendedKeys)
    if (std::find(row.scans.begin(), row.scans.end(), ed.ScanCode) != row.scans.end()) return row.handler(ed);
  return Unassigned(ed);
}

std::vector<Key> ExtendedCommandKeys() {
  std::vector<Key> keys;
  for (const KeyRow& row : ExtendedKeys)
    for (uint8_t scan : row.scans) keys.push_back(Key::Extended(scan));
  return keys;
}

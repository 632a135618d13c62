// Turns frames into the bytes that bring a terminal from the last frame to the next: only
// the cells that look different, with the shortest cursor moves and an SGR only where the
// colours change. The 80x25 screen stands in the top-left corner; a larger terminal's rest is
// painted in the border colour, one of 24 rows shows all but the last row, a smaller one gets
// a one-line notice instead. Pure: it only remembers what it has sent.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/terminal/terminal_frame.h"
#include "platform/terminal/terminal_profile.h"

class ScreenRenderer {
 public:
  // `backgroundErase`: erased cells take the current background colour (terminfo's bce).
  ScreenRenderer(ColourDepth colours, CursorShapes cursorShapes, bool backgroundErase = true);

  // Empty when the terminal already shows `frame`.
  std::string Render(const TerminalFrame& frame, TerminalSize size);
  // The terminal's contents are unknown (a resize, a return from a stop): repaint everything next.
  void Invalidate();
  // Another way of sending the colours: everything is repainted in it next.
  void UseColours(ColourDepth colours);

 private:
  struct Pen {
    uint8_t fg = 7, bg = 0;  // PC colour numbers; bg goes up to 15 for the border
    bool blink = false;
    bool underline = false;  // only for a cursor drawn in the cells
    friend bool operator==(Pen, Pen) = default;
  };
  struct Position {
    int row = 0, col = 0;  // from 0
    friend bool operator==(Position, Position) = default;
  };
  struct CursorLook {
    bool visible = true, block = true;
    friend bool operator==(CursorLook, CursorLook) = default;
  };
  using Row = Screen::Page::value_type;
  struct Band {
    int first, last;  // the rows from 0 that the text moves over, both ends included
    int shift;        // n > 0: the text moves up n lines, n < 0: down
    int moved;        // the rows that show again what another showed
  };

  Pen PenOf(Cell cell) const;
  Pen BorderPen(int border) const;
  bool Fits(Cell cell) const;  // the current pen shows this cell as it should
  void Repaint(const TerminalFrame& frame, std::string& out);
  void DrawChanges(const TerminalFrame& frame, std::string& out);  // and the cursor
  void FinishFrame(const TerminalFrame& frame, std::string& out);  // the cursor
  bool CanStepToCursor(const TerminalFrame& frame) const;
  void StepToCursor(const TerminalFrame& frame, std::string& out);
  std::optional<Band> ShiftedBand(const TerminalFrame& frame) const;
  void Scroll(Band band, Pen border, std::array<const Row*, Screen::Rows>& before, std::string& out);
  void DrawRow(int row, const Row& cells, const Row* before, std::string& out);  // before: nothing known
  void MoveTo(Position to, const Row* cells, std::string& out);
  void SetPen(Pen pen, std::string& out);
  void PutCell(int row, int col, Cell cell, std::string& out, std::optional<Pen> pen = std::nullopt);
  // For DrawnInCells: the cell the cursor left as it is, the one it stands on in its look.
  void DrawCursorCells(const TerminalFrame& frame, bool rowsChanged, std::string& out);
  void PaintBorder(Pen pen, std::string& out);
  void EraseToEnd(Position from, Pen pen, std::string_view erase, std::string& out);
  bool CursorShown(const Cursor& cursor) const;
  void PlaceCursor(const Cursor& cursor, std::string& out);
  void ShowSmallNotice(std::string& out);

  ColourDepth colours_;
  CursorShapes cursorShapes_;
  bool backgroundErase_;
  TerminalSize size_;
  std::optional<TerminalFrame> shown_;  // nothing: the terminal's contents are unknown
  bool noticeShown_ = false;
  std::optional<Pen> pen_;
  std::optional<Position> at_;
  std::optional<CursorLook> look_;
  std::optional<Position> drawnCursor_;  // DrawnInCells: where the cursor is drawn
  bool drawnBlock_ = true;
  // For one Render: where the cursor ends, and what DECSC saved on the way.
  struct Saved {
    Position at;
    std::optional<Pen> pen;
  };
  std::optional<Position> cursorTarget_;
  std::optional<Saved> saved_;
};

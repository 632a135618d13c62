// The text screen of the editor: four pages of 25x80 cells (a code page 437 byte and a PC
// attribute), the current colours, the border colour and the cursor. Every operation acts
// on this grid at once; a Console only shows the visible page of it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
  friend bool operator==(Cell, Cell) = default;

  uint8_t Foreground() const { return attr & 0x0F; }
  uint8_t Background() const { return (attr >> 4) & 0x07; }
  bool Blinking() const { return attr & 0x80; }
  // The foreground as the program gives it: 0..15, or 16..31 when blinking.
  uint8_t ForegroundCode() const { return static_cast<uint8_t>(Foreground() + (Blinking() ? 16 : 0)); }
};

struct Cursor {
  int row = 1, col = 1;  // counted from 1
  bool visible = true;
  int start = 1, stop = 7;  // scan lines: 1..7 is the normal block, 7..1 the insert shape
};

enum class CursorShape { Normal, Insert };

class Screen {
 public:
  static constexpr int Rows = 25, Cols = 80, PageCount = 4;
  using Page = std::array<std::array<Cell, Cols>, Rows>;

  // Colours: foreground 0..31 (16..31 blinking), background 0..7, border 0..15. A value
  // out of range raises error 5 and changes nothing.
  void SetColour(std::optional<int> foreground, std::optional<int> background = std::nullopt,
                 std::optional<int> border = std::nullopt);
  // The cursor's place; a row or column left out stays as it is.
  void Locate(std::optional<int> row, std::optional<int> col = std::nullopt);
  // Shows the cursor; in the given shape, or in the one it has.
  void ShowCursor(std::optional<CursorShape> shape = std::nullopt);
  void HideCursor() { cursor_.visible = false; }
  void SetCursorShape(CursorShape shape);
  // Puts the bytes at the cursor; after column 80 the cursor goes to column 1 of the next row.
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  // Write with a foreground of its own for each character (colours[i] for text[i], 0..31) on
  // `background`, as if the colour were set before each one; the last stays current. A missing
  // or invalid colour raises error 5 at that character.
  void WriteColoured(std::string_view text, std::string_view colours, int background);
  void ClearScreen();
  int ScreenRow() const { return cursor_.row; }
  int ScreenCol() const { return cursor_.col; }

  // The page written to and the page shown (both 0 unless the demonstration changes them).
  void SetPages(int written, int shown);
  int ShownPage() const { return shownPage_; }

  const Page& Shown() const { return pages_[shownPage_]; }
  const Cell& At(int row, int col) const { return pages_[writtenPage_][row - 1][col - 1]; }
  const Cursor& CursorState() const { return cursor_; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  int Border() const { return border_; }

 private:
  uint8_t Attribute() const;
  // One cell at the cursor, and the cursor on: after column 80 to the next row.
  void Put(Page& page, uint8_t ch, uint8_t attr);

  // Page 0, and the others once a page past it is used (the demonstration alone does).
  std::vector<Page> pages_ = std::vector<Page>(1);
  int writtenPage_ = 0, shownPage_ = 0;
  int foreground_ = 7, background_ = 0, border_ = 0;
  Cursor cursor_;
};

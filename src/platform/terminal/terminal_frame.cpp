/*
 * Copies the editor's screen into a frame that notices can be drawn over, leaving the screen
 * itself as it was.
 */
#include "platform/terminal/terminal_frame.h"

#include <algorithm>

TerminalFrame FrameOf(const Screen& screen) { return {screen.Shown(), screen.CursorState(), screen.Border()}; }

void OverlayRow(TerminalFrame& frame, int row, std::string_view text, uint8_t attr) {
  auto& cells = frame.cells[static_cast<std::size_t>(row - 1)];
  // One cell stays free for the cursor: of 80 columns, text fills at most 79, so length + 1 is at
  // most 80.
  const std::size_t length = std::min(text.size(), cells.size() - 1);
  for (std::size_t col = 0; col < cells.size(); ++col)
    cells[col] = Cell{col < length ? static_cast<uint8_t>(text[col]) : static_cast<uint8_t>(' '), attr};
  // Start and stop carry over from the cursor being replaced.
  frame.cursor = Cursor{row, static_cast<int>(length) + 1, true, frame.cursor.start, frame.cursor.stop};
}

#include "print/print_pass.h"

#include <string>
#include <string_view>

#include "frame/document_store.h"
#include "frame/editor.h"

namespace {

constexpr int FirstWindowRow = 15, WindowRows = 8;

}  // namespace

void PrintPass::ShowInWindow(std::string_view text, std::string_view colours) {
  Screen& screen = ed.screen;
  // Every ninth printed line starts the window afresh, open or shut.
  if (++windowRow_ > WindowRows) {
    windowRow_ = 1;
    for (int row = FirstWindowRow; row < FirstWindowRow + WindowRows; ++row) {
      screen.Locate(row, 1);
      screen.Write(std::string(Screen::Cols, ' '));
    }
  }
  if (!ed.PrintWindowOpen) return;
  screen.Locate(FirstWindowRow - 1 + windowRow_, 1);
  const int code = FirstColourByte(colours);
  if (IsUniform(code)) {
    screen.SetColour(code - UniformBase);
    screen.WriteLine(text);
  } else {
    // Characters beyond the colour string are not printed either.
    screen.WriteColoured(std::string_view(text).substr(0, colours.size()), colours, 0);
  }
  screen.SetColour(JobColour);
}

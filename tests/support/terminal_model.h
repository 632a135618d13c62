// A small terminal that knows just the sequences the screen renderer sends, as xterm does them
// with autowrap off (as the console sets it): what it shows after a run of frames is what they
// drew, so tests can check the picture and let the bytes change. Erasing takes the current
// background only where the terminal has `bce`; elsewhere it leaves the terminal's own
// default background, which no cell of the editor has.
#pragma once
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "platform/terminal/terminal_frame.h"
#include "platform/terminal/terminal_profile.h"

class TerminalModel {
 public:
  static constexpr int DefaultColour = -1;  // the terminal's own, SGR 39 and 49
  struct Shown {
    std::string glyph = " ";
    int fg = DefaultColour, bg = DefaultColour;  // SGR codes: 30..37, 90..97 and 40..47, 100..107
    bool bold = false, blink = false, underline = false;
  };

  TerminalModel(TerminalSize size, bool backgroundErase);

  void Feed(const std::string& bytes);
  const Shown& At(int row, int col) const;  // from 0
  int Row() const { return row_; }
  int Col() const { return col_; }
  bool CursorVisible() const { return cursorVisible_; }
  // Synchronized updates (mode 2026) begun and not yet ended.
  int OpenUpdates() const { return openUpdates_; }

  // "" when the terminal shows `frame` as a terminal of this size should (its cells, the
  // border colour around them, the cursor in its place or, for a cursor drawn in the cells,
  // there in reverse colours or underlined); else the first difference.
  std::string Differs(const TerminalFrame& frame, ColourDepth colours, CursorShapes shapes) const;

 private:
  void Put(const std::string& glyph);
  void Erase(int row, int from, int to);
  void Scroll(int lines);  // > 0: the region's text moves up
  void LineFeed();
  void ReverseIndex();
  void Control(const std::string& parameters, char final);
  void PrivateMode(const std::string& parameters, char final);

  TerminalSize size_;
  bool backgroundErase_;
  std::vector<std::vector<Shown>> cells_;
  int row_ = 0, col_ = 0, top_ = 0, bottom_;
  bool cursorVisible_ = true;
  int openUpdates_ = 0;
  Shown pen_;
  std::tuple<int, int, Shown> saved_;
};

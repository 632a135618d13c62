// One copy pass of the colour print as the page layout and the keyword lines see it: the state
// the keyword lines have set so far, and the two things they need of the job that runs the
// pass, sending bytes to its printers and showing a printed line in its window. The control
// sequences the colour print sends are here too, as the pass state starts from some of them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/pc_colour.h"

struct Editor;

namespace PrinterCodes {
using namespace std::string_view_literals;
// DC2, then ESC "W" 0: ends condensed and double-width printing.
inline constexpr std::string_view Reset = "\x12\x1bW\0"sv;
inline constexpr std::string_view Red = "\x1by"sv, Green = "\x1bm"sv, Blue = "\x1b" "c"sv, Black = "\x1b" "b"sv;
inline constexpr std::string_view Pitch10 = "\x1b\x12"sv;
}  // namespace PrinterCodes

// What the keyword lines have set in the current copy pass; every pass starts afresh.
struct PassState {
  int16_t PageIncrement = 1;
  int16_t PageNumber = 0;
  int16_t PageLines = 0;  // lines counted on the current page
  std::string SectionLabel = "1.";
  int16_t TitleShift = 0, FooterShift = -3;
  std::string_view TitleColourCode = PrinterCodes::Green;
  std::string_view CurrentColourCode = PrinterCodes::Black;
  std::string_view CurrentPitchCode = PrinterCodes::Pitch10;
  int16_t CurrentPitch = 10;
  int16_t TitlePitch = 0;  // the pitch titles are centred for, fixed by the first centred title
  bool FirstHeaderDone = false;
  bool DoubleSpacing = false, TripleSpacing = false;
};

// The job's side of a copy pass; the job sends on what the pass has gathered for its printers.
class PrintPass {
 public:
  static constexpr int JobColour = PcColour::Yellow;  // of the job's screen

  explicit PrintPass(Editor& editor) : ed(editor) {}

  // To every printer of the job. The bytes of a document line go out together, before the
  // keyboard is looked at again.
  void SendToPrinters(std::string_view bytes) { pending_.append(bytes); }
  // A printed line in the window rows 15 to 22, in its own colours, while the window is open.
  void ShowInWindow(std::string_view text, std::string_view colours);

  Editor& ed;
  PassState pass;

 protected:
  ~PrintPass() = default;

  std::string pending_;  // sent, not yet passed on to the printers
  int windowRow_ = 0;    // of the line shown last, 1 to 8; 0 before the first
};

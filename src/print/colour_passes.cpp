#include "print/colour_passes.h"

#include <algorithm>
#include <cstdint>

#include "print/print_pass.h"

namespace {

constexpr char White = 7;  // the code a character takes once its own pass has printed it
constexpr int BrightestColour = 15;

std::string_view PassCode(int colour) {
  switch (colour & 7) {
    case 2: return PrinterCodes::Green;
    case 3: return PrinterCodes::Blue;
    case 4: return PrinterCodes::Red;
    default: return PrinterCodes::Black;  // blue is printed black and underlined
  }
}

}  // namespace

std::string ColourPasses(std::string_view text, std::string_view colours) {
  const std::size_t length = std::min(text.size(), colours.size());
  std::string left(text.substr(0, length)), codes(colours.substr(0, length));
  std::string bytes;
  // The first white character is struck alone before the passes (and again in the white one).
  for (std::size_t i = 0; i < length; ++i) {
    if (codes[i] == White && left[i] != ' ') {
      bytes.append(PrinterCodes::Black).append(i, ' ').append(1, left[i]).append(1, '\r');
      break;
    }
  }
  std::string pass;
  for (int colour = 1; colour <= BrightestColour; ++colour) {
    pass.assign(length, ' ');
    bool any = false;
    for (std::size_t i = 0; i < length; ++i) {
      if (static_cast<uint8_t>(codes[i]) != colour) continue;
      pass[i] = left[i];
      left[i] = ' ';
      codes[i] = White;
      any = true;
    }
    if (!any) continue;
    const std::size_t last = pass.find_last_not_of(' ');
    pass.resize(last == std::string::npos ? 1 : last + 1);
    bytes.append(PassCode(colour)).append(pass).append(1, '\r');
    if ((colour & 7) == 1) {
      std::string underline(length, ' ');
      for (std::size_t i = 0; i < pass.size(); ++i)
        if (pass[i] != ' ') underline[i] = '_';
      bytes.append(underline).append(1, '\r');
    }
    if (colour >= 10) bytes.append(pass).append(1, '\r');
  }
  // What is left: colour 0 and the blinking colours 16 to 31.
  if (left.find_first_not_of(' ') != std::string::npos) bytes.append(PrinterCodes::Black).append(left).append(1, '\r');
  return bytes;
}

/*
 * Starts each colour run with its own SGR sequence and converts the run's text to UTF-8 after it.
 */
#include "convert/ansi_writer.h"

#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"

namespace {

constexpr int BlinkBit = 16, BrightBit = 8;

std::string Sgr(int colour) {
  const int pc = colour % BlinkBit;
  const int ansi = pc < BrightBit ? 30 + AnsiColour[pc] : 90 + AnsiColour[pc - BrightBit];
  // The leading 0 clears a blink left by the run before, since only colours from 16 up add ;5.
  return "\x1b[0;" + std::to_string(ansi) + (colour >= BlinkBit ? ";5m" : "m");
}

}  // namespace

std::string AnsiOf(const std::vector<ColouredLine>& lines) {
  std::string out;
  for (const ColouredLine& line : lines) {
    ForEachColourRun(line, [&](std::string_view text, int colour) { out += Sgr(colour) + Cp437ToUtf8(text); });
    if (!line.text.empty()) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

#include "convert/html_writer.h"

#include <cstdio>

#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"

namespace {

constexpr int BlinkBit = 16;

std::string Escaped(std::string_view cp437) {
  std::string out;
  for (const char c : Cp437ToUtf8(cp437)) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

std::string HexColour(const Rgb& colour) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return hex;
}

// Rows a whole number of pixels apart and a little lower than the font's box-drawing glyphs
// (DejaVu Sans Mono's span 1.164 em), so the glyphs of one row meet those of the next, as on
// the editor's screen: a taller line leaves a seam between the rows of a frame.
std::string StyleSheet() {
  std::string css =
      "body { margin: 0; background: #000000; }\n"
      "pre { margin: 0; padding: 1em; background: #000000; color: " + HexColour(PcPalette[7]) + ";\n"
      "      font-family: \"DejaVu Sans Mono\", monospace; font-size: 16px; line-height: 18px; }\n";
  for (std::size_t c = 0; c < PcPalette.size(); ++c) css += ".c" + std::to_string(c) + " { color: " + HexColour(PcPalette[c]) + "; }\n";
  css +=
      ".blink { animation: blink 1s step-end infinite; }\n"
      "@keyframes blink { 50% { visibility: hidden; } }\n";
  return css;
}

}  // namespace

std::string HtmlOf(const std::vector<ColouredLine>& lines, std::string_view title) {
  std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(title) +
                     "</title>\n<style>\n" + StyleSheet() + "</style>\n</head>\n<body>\n<pre>";
  for (const ColouredLine& line : lines) {
    ForEachColourRun(line, [&](std::string_view text, int colour) {
      html += "<span class=\"c" + std::to_string(colour % BlinkBit) + (colour >= BlinkBit ? " blink" : "") + "\">";
      html += Escaped(text) + "</span>";
    });
    html += '\n';
  }
  return html + "</pre>\n</body>\n</html>\n";
}

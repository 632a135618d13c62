// The sheets of an interpreted printer stream as a vector PDF, drawn with cairo: a page of the
// paper for each sheet, the sheet placed on it as preview/paper.h says, every character in DejaVu Sans Mono stretched to fill its cell (so
// condensed and double-width print look as they do on paper) in the ink of its ribbon band;
// a character struck twice or more in bold, and a "_" struck over one as a rule under its cell.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "preview/paper.h"
#include "preview/printer_stream.h"

struct RibbonColour {
  uint8_t red, green, blue;
};
RibbonColour RibbonColourOf(Ink ink);

// Nothing when the font is installed; otherwise the family that stands in for it.
std::optional<std::string> FontStandIn();

// One page of `paper` for each sheet, or one blank page when there is none. Throws std::runtime_error
// saying why when the file cannot be written, and then leaves no file behind. The path "-"
// is standard output.
void WritePreviewPdf(const PrintedStream& printed, const std::string& path, const Paper& paper);

// Frees what cairo and fontconfig keep for the whole run, once nothing drawn is left, so that
// a leak checker sees a clean exit.
void ReleaseFontCaches();

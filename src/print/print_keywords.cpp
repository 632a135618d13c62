#include "print/print_keywords.h"

#include <array>
#include <cmath>

#include "files/number_text.h"
#include "frame/checked_int.h"
#include "frame/document_store.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "print/colour_passes.h"
#include "print/page_layout.h"
#include "print/print_pass.h"

namespace {

using namespace std::string_view_literals;

constexpr std::size_t RuleLength = 65;
constexpr char DoubleRule = static_cast<char>(205);  // the double horizontal line of code page 437

struct Pitch {
  std::string_view keyword;
  int16_t cpi;
  std::string_view code;
};
constexpr std::array<Pitch, 6> Pitches{{
    {"5CPI", 5, "\x1bW\x01"sv},             // double width
    {"6CPI", 6, "\x1bW\x01\x1b:"sv},        // double width of 12 cpi
    {"8CPI", 8, "\x0f\x1bW\x01"sv},         // double width of condensed
    {"10CPI", 10, PrinterCodes::Pitch10},
    {"12CPI", 12, "\x1b:"sv},
    {"17CPI", 17, "\x1b\x0f"sv},            // condensed
}};

struct LineColour {
  std::string_view code;
  bool bold;  // struck twice
};

// The printer colour of a line by the first byte of its colour string; per-character lines
// and every colour the printer has no ribbon for print in black.
LineColour LineColourOf(int firstColourByte) {
  switch (firstColourByte) {
    case UniformBase + 2: return {PrinterCodes::Green, false};
    case UniformBase + 3: return {PrinterCodes::Blue, false};
    case UniformBase + 4: return {PrinterCodes::Red, false};
    case UniformBase + 10: return {PrinterCodes::Green, true};
    case UniformBase + 11: return {PrinterCodes::Blue, true};
    case UniformBase + 12: return {PrinterCodes::Red, true};
    case UniformBase + 15: return {PrinterCodes::Black, true};
    default: return {PrinterCodes::Black, false};
  }
}
// Light red lines are printed even behind a "~": they show the keyword they carry.
constexpr int ShownKeywordColour = UniformBase + 12;

// The text from 1-based position `first` on; empty when the text is shorter.
std::string From(std::string_view text, std::size_t first) {
  return std::string(first <= text.size() ? text.substr(first - 1) : std::string_view());
}

void SetTitleColour(PassState& pass, std::string_view text) {
  if (text == "T.RED") pass.TitleColourCode = PrinterCodes::Red;
  if (text == "T.BLUE") pass.TitleColourCode = PrinterCodes::Blue;
  if (text == "T.GREEN") pass.TitleColourCode = PrinterCodes::Green;
  if (text == "T.BLACK") pass.TitleColourCode = PrinterCodes::Black;
}

void SetSpacing(PassState& pass, std::string_view text) {
  if (text == "DOUBLESPACE") pass.DoubleSpacing = true, pass.TripleSpacing = false;
  if (text == "TRIPLESPACE") pass.TripleSpacing = true, pass.DoubleSpacing = false;
  if (text == "SINGLESPACE") pass.DoubleSpacing = pass.TripleSpacing = false;
}

// Sends the line, struck as its colour asks, and feeds the paper by its spacing.
void SendLine(PrintPass& job, std::string_view text, std::string_view colours, bool bold) {
  PassState& pass = job.pass;
  std::string bytes;
  if (!IsUniform(FirstColourByte(colours))) {
    bytes = ColourPasses(text, colours);
  } else {
    bytes.append(text).append("\r");
    if (bold) bytes.append(text).append("\r");
  }
  bytes += '\n';
  if (pass.DoubleSpacing) {
    bytes += '\n';
    pass.PageLines = CheckedInt16(pass.PageLines + 1);
  } else if (pass.TripleSpacing) {
    bytes += "\n\n";
    pass.PageLines = CheckedInt16(pass.PageLines + 2);
  }
  job.SendToPrinters(bytes);
  pass.PageLines = CheckedInt16(pass.PageLines + 1);
  if (pass.PageLines > job.ed.PageSize) PageBreak(job);
}

}  // namespace

int16_t KeywordValue(std::string_view text) {
  const double value = std::nearbyint(NumberValue(text));
  if (!(value >= INT16_MIN && value <= INT16_MAX)) throw ErrorNumber{Errors::Overflow};
  return static_cast<int16_t>(value);
}

bool PrintLine(PrintPass& job, int line) {
  Editor& ed = job.ed;
  PassState& pass = job.pass;
  const std::string_view stored = ed.TextLines(line);
  const std::string_view colours = ed.ColourLines(line);
  const int firstColourByte = FirstColourByte(colours);
  std::string text(stored);
  text.erase(text.find_last_not_of(' ') + 1);
  if (const std::size_t at = text.find("$P"); at != std::string::npos) {
    text.replace(at, 2, "  ");
    PageBreak(job);
  }
  const std::size_t length = text.size();  // the "~" counts
  bool hidden = text.starts_with('~');
  if (hidden) text.erase(0, 1);
  if (text == "P" || text == "p") PageBreak(job);
  if (text.starts_with("SEC") && length > 9) pass.SectionLabel = From(text, 10);
  if (text.starts_with("PAG") && length > 5) pass.PageNumber = CheckedInt16(KeywordValue(From(text, 6)) - pass.PageIncrement);
  if (text.starts_with("INC") && length > 4) pass.PageIncrement = KeywordValue(From(text, 5));
  if (text == "___") text.assign(RuleLength, DoubleRule);

  const LineColour colour = LineColourOf(firstColourByte);
  job.SendToPrinters(colour.code);
  pass.CurrentColourCode = colour.code;
  if (firstColourByte == ShownKeywordColour) hidden = false;

  SetTitleColour(pass, text);
  if (text == "R") return false;
  if (text.starts_with("ADJT")) pass.TitleShift = KeywordValue(From(text, 6));
  if (text.starts_with("ADJF")) pass.FooterShift = KeywordValue(From(text, 6));
  for (const Pitch& pitch : Pitches) {
    if (text != pitch.keyword) continue;
    job.SendToPrinters(std::string(PrinterCodes::Reset).append(pitch.code));
    pass.CurrentPitchCode = pitch.code;
    pass.CurrentPitch = pitch.cpi;
    hidden = stored.starts_with('~');  // a pitch line stays hidden behind its "~" even in light red
  }
  SetSpacing(pass, text);
  if (text.starts_with("TITLE=") && length > 8) ed.PrintTitle = From(text, 8);
  if (text.starts_with("COPIES=") && length > 7) {
    KeywordValue(From(text, 8));  // a count beyond the 16-bit range could never be reached
    ed.CopiesText = From(text, 8);
  }
  if (hidden) return false;

  if (!pass.FirstHeaderDone) PageBreak(job);
  job.ShowInWindow(text, colours);
  SendLine(job, text, colours, colour.bold);
  return true;
}

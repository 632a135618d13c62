#include "convert/ansi_import.h"

#include <algorithm>
#include <optional>

#include "frame/document_store.h"
#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"

namespace {

constexpr int DefaultColour = 7, BrightBit = 8, BlinkBit = 16;
constexpr std::size_t TabWidth = 8, Width = MaxLineLength;
constexpr char Escape = '\x1b', EndOfFile = '\x1a';

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (!NextUtf8Character(text, at)) return false;
  return true;
}

// The pen and the page being drawn on.
class Canvas {
 public:
  explicit Canvas(ImportedAnsi& out) : out_(out) { NewLine(); }

  void Put(uint8_t code) {
    if (column_ == Width) NewLine();  // the art's own wrap at the right edge
    if (Line().size() <= column_) {
      Line().resize(column_ + 1, ' ');
      Colours().resize(column_ + 1, DefaultColour);
    }
    Line()[column_] = static_cast<char>(code);  // after a CR, over what is there
    Colours()[column_] = static_cast<char>(Colour());
    if (background_ != 0) ++out_.backgrounds;
    ++column_;
  }
  // As a terminal does, to the last column at most.
  void Forward(int columns) {
    const int room = static_cast<int>(Width - 1 - std::min(column_, Width - 1));
    if (columns > room) out_.pastTheEdge += columns - room;
    column_ = std::min(column_, Width - 1) + static_cast<std::size_t>(std::min(columns, room));
  }
  void CarriageReturn() { column_ = 0; }
  void LineFeed() { NewLine(); }  // back to column 1 too, as text files of today mean it
  void Tab() { Forward(static_cast<int>(TabWidth - column_ % TabWidth)); }
  void Sgr(const std::vector<int>& parameters) {
    for (const int p : parameters) {
      if (p == 0) {
        foreground_ = DefaultColour, bright_ = blink_ = false, background_ = 0;
      } else if (p == 1) {
        bright_ = true;
      } else if (p == 22) {
        bright_ = false;
      } else if (p == 5 || p == 6) {
        blink_ = true;
      } else if (p == 25) {
        blink_ = false;
      } else if (p >= 30 && p <= 37) {
        foreground_ = AnsiColour[static_cast<std::size_t>(p - 30)];
      } else if (p == 39) {
        foreground_ = DefaultColour;
      } else if (p >= 90 && p <= 97) {
        foreground_ = AnsiColour[static_cast<std::size_t>(p - 90)] + BrightBit;
      } else if ((p >= 40 && p <= 47) || (p >= 100 && p <= 107)) {
        background_ = p;
      } else if (p == 49) {
        background_ = 0;
      } else {
        ++out_.otherSequences;  // reverse, underline, 256 colours...: nothing the pair holds
      }
    }
  }
  // The last line is dropped when nothing was put on it (the text ended with a line end). A
  // line of one colour is stored as that line colour, as the editor's colour keys make it.
  void Finish() {
    if (Line().empty() && out_.lines.size() > 1) {
      out_.lines.pop_back();
      out_.colours.pop_back();
    }
    for (std::size_t i = 0; i < out_.lines.size(); ++i) {
      std::string& colours = out_.colours[i];
      if (out_.lines[i].empty()) {
        out_.lines[i] = BlankLine;
        colours = UniformColour(UniformBase + DefaultColour);
      } else if (colours.find_first_not_of(colours[0]) == std::string::npos) {
        colours = UniformColour(UniformBase + static_cast<unsigned char>(colours[0]));
      }
    }
  }

 private:
  int Colour() const {
    int colour = foreground_;
    if (bright_ && colour < BrightBit) colour += BrightBit;
    return colour + (blink_ ? BlinkBit : 0);
  }
  void NewLine() {
    out_.lines.emplace_back();
    out_.colours.emplace_back();
    column_ = 0;
  }
  std::string& Line() { return out_.lines.back(); }
  std::string& Colours() { return out_.colours.back(); }

  ImportedAnsi& out_;
  std::size_t column_ = 0;
  int foreground_ = DefaultColour, background_ = 0;
  bool bright_ = false, blink_ = false;
};

// A control sequence after ESC [: its numeric parameters (empty ones as 0) and final byte; at
// returns past it. Nothing when the text ends inside it.
struct ControlSequence {
  std::vector<int> parameters;
  bool privateOrOdd = false;
  char final = 0;
};
std::optional<ControlSequence> ReadControlSequence(std::string_view text, std::size_t& at) {
  ControlSequence sequence;
  int value = 0;
  bool any = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 9999);
      any = true;
    } else if (c == ';') {
      sequence.parameters.push_back(value);
      value = 0;
      any = true;
    } else if (c >= 0x40 && c <= 0x7e) {
      if (any || sequence.parameters.empty()) sequence.parameters.push_back(value);
      sequence.final = c;
      ++at;
      return sequence;
    } else {
      sequence.privateOrOdd = true;  // "?", "=" and the like: a terminal's private modes
    }
  }
  return std::nullopt;
}

}  // namespace

ImportedAnsi ImportAnsi(std::string_view text) {
  if (const std::size_t end = text.find(EndOfFile); end != std::string_view::npos) text = text.substr(0, end);
  const bool utf8 = IsUtf8(text);
  ImportedAnsi out;
  Canvas canvas(out);
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == Escape) {
      ++at;
      if (at < text.size() && text[at] == '[') {
        ++at;
        const std::optional<ControlSequence> sequence = ReadControlSequence(text, at);
        if (!sequence) {
          ++out.otherSequences;
        } else if (sequence->final == 'm' && !sequence->privateOrOdd) {
          canvas.Sgr(sequence->parameters);
        } else if (sequence->final == 'C' && !sequence->privateOrOdd) {
          canvas.Forward(std::max(sequence->parameters.front(), 1));
        } else {
          ++out.otherSequences;
        }
      } else {
        ++out.otherSequences;  // ESC and one byte: not a control sequence
        if (at < text.size()) ++at;
      }
    } else if (c == '\r') {
      canvas.CarriageReturn();
      ++at;
    } else if (c == '\n') {
      canvas.LineFeed();
      ++at;
    } else if (c == '\t') {
      canvas.Tab();
      ++at;
    } else if (utf8) {
      const std::optional<char32_t> character = NextUtf8Character(text, at);
      const std::optional<uint8_t> code = character ? UnicodeToCp437(*character) : std::nullopt;
      canvas.Put(code && *code >= 0x20 ? *code : '?');
    } else {
      const auto code = static_cast<uint8_t>(c);
      canvas.Put(code < 0x20 || code == 0x7f ? '?' : code);
      ++at;
    }
  }
  canvas.Finish();
  return out;
}

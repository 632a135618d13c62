/*
 * Builds the sequences that switch mouse reporting on and off, and turns the terminal's reports
 * into MouseEvents. SgrMouseReport and X10MouseReport each undo their own encoding and pass a
 * code, column and row to FromCode, which alone decides what event, if any, they make.
 * MouseReportPrefix judges only the shape of the bytes, so a report it calls whole may still give
 * no event.
 */
#include "platform/terminal/mouse_reports.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array<int, 3> ReportingModes{1000, 1002, 1006};
constexpr int ButtonBits = 3, MotionBit = 32, WheelBit = 64, ExtraButtonBit = 128;
constexpr int X10Offset = 32;

// A negative code is possible from either form: an X10 byte below 32, or a minus sign, which
// from_chars accepts.
std::optional<MouseEvent> FromCode(int code, int col, int row, bool released) {
  if (code < 0 || (code & ExtraButtonBit) || col < 1 || row < 1) return std::nullopt;
  const int button = code & ButtonBits;
  MouseEvent event;
  event.row = row;
  event.col = col;
  if (code & WheelBit) {
    if (released || (code & MotionBit) || button > 1) return std::nullopt;
    event.action = button == 0 ? MouseEvent::Action::WheelUp : MouseEvent::Action::WheelDown;
    return event;
  }
  constexpr std::array<MouseEvent::Button, 4> Buttons{MouseEvent::Button::Left, MouseEvent::Button::Middle,
                                                      MouseEvent::Button::Right, MouseEvent::Button::None};
  // Button 3 stands for none held: code 35 (32 + 3) becomes a Drag with Button::None, while a bare
  // 3 is a Release.
  event.button = Buttons[static_cast<std::size_t>(button)];
  // The X10 form's release is button 3: which one went up it does not say.
  if (released || (button == 3 && !(code & MotionBit))) event.action = MouseEvent::Action::Release;
  else event.action = (code & MotionBit) ? MouseEvent::Action::Drag : MouseEvent::Action::Press;
  return event;
}

std::string Modes(bool set) {
  std::string bytes;
  for (std::size_t i = 0; i < ReportingModes.size(); ++i) {
    const int mode = set ? ReportingModes[i] : ReportingModes[ReportingModes.size() - 1 - i];
    bytes += "\x1b[?" + std::to_string(mode) + (set ? 'h' : 'l');
  }
  return bytes;
}

}  // namespace

std::string MouseReportingOn() { return Modes(true); }
std::string MouseReportingOff() { return Modes(false); }

std::optional<MouseEvent> SgrMouseReport(std::string_view parameters, char final) {
  std::array<int, 3> fields{};
  std::size_t field = 0;
  // Runs while start <= size, so that a trailing ';' still yields an empty last field, which is
  // refused. "0;10;5" with 'M' is a left press at column 10, row 5.
  for (std::size_t start = 0; start <= parameters.size(); ++field) {
    const std::size_t end = std::min(parameters.find(';', start), parameters.size());
    // Checked before the parse, which would otherwise write a fourth field past the array.
    if (field == fields.size()) return std::nullopt;
    const std::string_view digits = parameters.substr(start, end - start);
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fields[field]);
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size()) return std::nullopt;
    start = end + 1;
  }
  if (field != fields.size() || (final != 'M' && final != 'm')) return std::nullopt;
  return FromCode(fields[0], fields[1], fields[2], final == 'm');
}

std::optional<MouseEvent> X10MouseReport(std::string_view bytes) {
  if (bytes.size() != 3) return std::nullopt;
  // The cast comes first because char may be signed: byte 0xA0 is column 128, not a negative
  // number.
  const auto value = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]) - X10Offset; };
  return FromCode(value(0), value(1), value(2), false);
}

ReportPrefix MouseReportPrefix(std::string_view bytes) {
  constexpr std::string_view CsiStart = "\x1b[";
  constexpr std::size_t LongestSgrReport = 32, X10Length = CsiStart.size() + 4;
  if (!CsiStart.starts_with(bytes.substr(0, CsiStart.size()))) return ReportPrefix::None;
  if (bytes.size() <= CsiStart.size()) return ReportPrefix::Unfinished;
  const std::string_view rest = bytes.substr(CsiStart.size());
  if (rest[0] == 'M') return bytes.size() < X10Length ? ReportPrefix::Unfinished : bytes.size() == X10Length ? ReportPrefix::Whole : ReportPrefix::None;
  if (rest[0] != '<' || bytes.size() > LongestSgrReport) return ReportPrefix::None;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    const char c = rest[i];
    // A final byte counts only in last place; with more bytes after it, the next test gives None.
    if ((c == 'M' || c == 'm') && i + 1 == rest.size()) return ReportPrefix::Whole;
    if (!((c >= '0' && c <= '9') || c == ';')) return ReportPrefix::None;
  }
  return ReportPrefix::Unfinished;
}

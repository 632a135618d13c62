/*
 * Reads keys from the editor's console and builds typed answers out of them. ReadAnswer does the
 * line editing; ReadLine turns a given-up answer into an empty one, and ReadNumber repeats
 * ReadLine until the reply is a number. The cursor position at the call fixes where the answer
 * stands, so callers place the cursor first.
 */
#include "frame/line_input.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "frame/editor.h"

namespace {

// Column 80 stays free because writing there would move the cursor to the next row.
constexpr int LastAnswerColumn = 79;

// The reply as a 16-bit whole number: blanks, an optional sign, digits with an optional
// fraction (rounded to the nearest whole number), blanks.
std::optional<int16_t> WholeNumber(std::string_view reply) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < reply.size() && reply[i] == ' ') ++i;
  };
  skipBlanks();
  if (i == reply.size()) return 0;
  bool negative = false;
  if (reply[i] == '+' || reply[i] == '-') negative = reply[i++] == '-';
  double value = 0;
  int digits = 0;
  for (; i < reply.size() && std::isdigit(static_cast<unsigned char>(reply[i])); ++i, ++digits)
    value = value * 10 + (reply[i] - '0');
  if (i < reply.size() && reply[i] == '.') {
    double scale = 0.1;
    for (++i; i < reply.size() && std::isdigit(static_cast<unsigned char>(reply[i])); ++i, ++digits, scale /= 10)
      value += (reply[i] - '0') * scale;
  }
  skipBlanks();
  // At least one digit is needed and nothing may be left over, so "-", "." and "12x" are refused,
  // while "5." and ".5" pass.
  if (digits == 0 || i != reply.size()) return std::nullopt;
  // Halves round away from zero: "2.5" gives 3 and "-2.5" gives -3. The range is checked after
  // rounding and before the cast, so "32767.4" passes and "32767.5" is refused.
  const double rounded = std::round(negative ? -value : value);
  if (rounded < INT16_MIN || rounded > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(rounded);
}

}  // namespace

std::optional<Key> PollKey(Editor& ed) { return ed.console.PollKey(ed.screen); }

Key NextKey(Editor& ed) { return ed.console.WaitKey(ed.screen); }

std::optional<Key> NextKeyOrMouse(Editor& ed) {
  ed.LastMouse.reset();  // one that no step took is over: the next key must not wait behind it
  const Input input = ed.console.WaitInput(ed.screen);
  if (const Key* key = std::get_if<Key>(&input)) return *key;
  ed.LastMouse = std::get<MouseEvent>(input);
  return std::nullopt;
}

uint8_t WaitKey(Editor& ed) { return NextKey(ed).Char; }

std::string ReadLine(Editor& ed) { return ReadAnswer(ed).value_or(std::string()); }

std::optional<std::string> ReadAnswer(Editor& ed) {
  Screen& screen = ed.screen;
  const int row = screen.ScreenRow(), firstColumn = screen.ScreenCol();
  std::string text;
  // Shortens the answer from its end, blanking each cell. The second Locate is needed because
  // writing the blank moves the cursor on.
  auto eraseBack = [&](std::size_t length) {
    while (text.size() > length) {
      text.pop_back();
      screen.Locate(row, firstColumn + static_cast<int>(text.size()));
      screen.Write(" ");
      screen.Locate(row, firstColumn + static_cast<int>(text.size()));
    }
  };
  for (;;) {
    const Key key = NextKey(ed);
    if (key == Key::Character(KeyChars::Enter)) return text;
    if (key == Key::Character(KeyChars::Backspace) || key == Key::Extended(ScanCodes::Left)) {
      eraseBack(text.empty() ? 0 : text.size() - 1);
    } else if (key == Key::Character(KeyChars::Esc)) {
      if (text.empty()) return std::nullopt;
      eraseBack(0);
    } else if (!key.IsExtended() && key.Char >= ' ') {
      // With the answer starting in column 10, 70 characters fill columns 10 to 79; the next would
      // need column 80 and only beeps.
      if (firstColumn + static_cast<int>(text.size()) > LastAnswerColumn) {
        ed.Beep();
        continue;
      }
      text += static_cast<char>(key.Char);
      screen.Write(std::string_view(&text.back(), 1));
    }
  }
}

int16_t ReadNumber(Editor& ed) {
  const int row = ed.screen.ScreenRow(), column = ed.screen.ScreenCol();
  for (;;) {
    const std::string reply = ReadLine(ed);
    if (auto number = WholeNumber(reply)) return *number;
    ed.screen.Locate(row, column);
    ed.screen.Write(std::string(reply.size(), ' '));
    // Row 25 has no row below, and Locate raises an error for row 26, so the notice then shares
    // the answer's row.
    ed.screen.Locate(row == Screen::Rows ? row : row + 1, 1);
    ed.screen.Write("?Redo from start");
    ed.screen.Locate(row, column);
  }
}

/*
 * Turns written key names into keys and keys back into names. Both directions look in one table of
 * fixed names first, then reckon function keys and Alt digits as offsets from the first scan code
 * of their run. Alt with a letter has a table of its own, since the keyboard's position codes do
 * not follow the alphabet. Names written by KeyName can be read back by KeyByName, except the
 * "Scan-NN" form.
 */
#include "frame/key_names.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

// The PC keyboard's letter rows; Alt with a letter gives that letter's position code.
namespace Scan = ScanCodes;
constexpr std::array<std::pair<char, uint8_t>, 26> AltLetters{{
    {'Q', Scan::AltQ}, {'W', Scan::AltW}, {'E', Scan::AltE}, {'R', Scan::AltR}, {'T', Scan::AltT},
    {'Y', Scan::AltY}, {'U', Scan::AltU}, {'I', Scan::AltI}, {'O', Scan::AltO}, {'P', Scan::AltP},
    {'A', Scan::AltA}, {'S', Scan::AltS}, {'D', Scan::AltD}, {'F', Scan::AltF}, {'G', Scan::AltG},
    {'H', Scan::AltH}, {'J', Scan::AltJ}, {'K', Scan::AltK}, {'L', Scan::AltL}, {'Z', Scan::AltZ},
    {'X', Scan::AltX}, {'C', Scan::AltC}, {'V', Scan::AltV}, {'B', Scan::AltB}, {'N', Scan::AltN},
    {'M', Scan::AltM},
}};

struct NamedKey {
  std::string_view name;
  Key key;
};

// Searched by name and by key, and the first match wins, so a name or key should stand here once.
// The size must equal the number of entries: a larger one would leave entries with an empty name,
// which the empty string would match.
constexpr std::array<NamedKey, 24> Named{{
    {"Enter", Key::Character(KeyChars::Enter)},
    {"Esc", Key::Character(KeyChars::Esc)},
    {"Backspace", Key::Character(KeyChars::Backspace)},
    {"Tab", Key::Character(KeyChars::Tab)},
    {"Ctrl-C", Key::Character(KeyChars::CtrlC)},
    {"Ctrl-L", Key::Character(KeyChars::CtrlL)},
    {"Space", Key::Character(' ')},
    {"Home", Key::Extended(ScanCodes::Home)},
    {"Up", Key::Extended(ScanCodes::Up)},
    {"PgUp", Key::Extended(ScanCodes::PgUp)},
    {"Left", Key::Extended(ScanCodes::Left)},
    {"Right", Key::Extended(ScanCodes::Right)},
    {"End", Key::Extended(ScanCodes::End)},
    {"Down", Key::Extended(ScanCodes::Down)},
    {"PgDn", Key::Extended(ScanCodes::PgDn)},
    {"Ins", Key::Extended(ScanCodes::Ins)},
    {"Del", Key::Extended(ScanCodes::Del)},
    {"Ctrl-Left", Key::Extended(ScanCodes::CtrlLeft)},
    {"Ctrl-Right", Key::Extended(ScanCodes::CtrlRight)},
    {"Ctrl-End", Key::Extended(ScanCodes::CtrlEnd)},
    {"Ctrl-PgDn", Key::Extended(ScanCodes::CtrlPgDn)},
    {"Ctrl-Home", Key::Extended(ScanCodes::CtrlHome)},
    {"Ctrl-PgUp", Key::Extended(ScanCodes::CtrlPgUp)},
    {"Paste", Key::Extended(ScanCodes::Paste)},
}};

// "F1".."F10" with an optional modifier prefix already removed: the number, or 0.
int FunctionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name[0] != 'F') return 0;
  int n = 0;
  for (char c : name.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    n = n * 10 + (c - '0');
  }
  // 0 doubles as "not a function key", so "F0" and "F11" end like "F" or "Fx".
  return n >= 1 && n <= 10 ? n : 0;
}

std::optional<Key> AltKeyByName(std::string_view rest) {
  if (rest == "minus") return Key::Extended(ScanCodes::AltMinus);
  if (rest == "equals") return Key::Extended(ScanCodes::AltEquals);
  if (rest.size() == 1 && std::isdigit(static_cast<unsigned char>(rest[0]))) {
    int digit = rest[0] - '0';
    // The digits run 1 to 9 and then 0, as on the keyboard: '1' gives 120, '9' gives 128 and '0'
    // gives 129.
    return Key::Extended(static_cast<uint8_t>(digit == 0 ? ScanCodes::Alt1 + 9 : ScanCodes::Alt1 + digit - 1));
  }
  if (rest.size() == 1) {
    // No letter has scan code 0, so 0 can stand for "not a letter" here.
    if (uint8_t scan = AltLetterScan(rest[0])) return Key::Extended(scan);
  }
  if (int n = FunctionKeyNumber(rest)) return Key::Extended(static_cast<uint8_t>(ScanCodes::AltF1 + n - 1));
  return std::nullopt;
}

}  // namespace

uint8_t AltLetterScan(char letter) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (auto [l, scan] : AltLetters)
    if (l == upper) return scan;
  return 0;
}

std::optional<Key> KeyByName(std::string_view name) {
  // Must come before the other forms: "F" alone is the character F, and "5" the digit. Names in
  // the table are matched with their exact case, so "enter" gives nothing.
  if (name.size() == 1) return Key::Character(static_cast<uint8_t>(name[0]));
  for (const auto& named : Named)
    if (named.name == name) return named.key;
  if (int n = FunctionKeyNumber(name)) return Key::Extended(ScanCodes::FunctionKey(n));
  // Reads a prefix followed by a function key, counting from the scan code of that row's F1:
  // "Shift-F3" gives 84 + 3 - 1 = 86.
  auto fnWith = [&](std::string_view prefix, uint8_t first) -> std::optional<Key> {
    if (!name.starts_with(prefix)) return std::nullopt;
    if (int n = FunctionKeyNumber(name.substr(prefix.size()))) return Key::Extended(static_cast<uint8_t>(first + n - 1));
    return std::nullopt;
  };
  if (auto k = fnWith("Shift-", ScanCodes::ShiftF1)) return k;
  if (auto k = fnWith("Ctrl-", ScanCodes::CtrlF1)) return k;
  if (name.starts_with("Alt-")) return AltKeyByName(name.substr(4));
  return std::nullopt;
}

std::string KeyName(Key key) {
  if (!key.IsExtended()) {
    // The table goes first so that code 13 is written "Enter" and not as a raw control byte; a
    // character without an entry is given as its own byte.
    for (const auto& named : Named)
      if (named.key == key) return std::string(named.name);
    return std::string(1, static_cast<char>(key.Char));
  }
  for (const auto& named : Named)
    if (named.key == key) return std::string(named.name);
  uint8_t s = key.Scan;
  auto fn = [](std::string_view prefix, int n) { return std::string(prefix) + "F" + std::to_string(n); };
  if (s >= ScanCodes::F1 && s < ScanCodes::F1 + 10) return fn("", s - ScanCodes::F1 + 1);
  if (s >= ScanCodes::ShiftF1 && s < ScanCodes::ShiftF1 + 10) return fn("Shift-", s - ScanCodes::ShiftF1 + 1);
  if (s >= ScanCodes::CtrlF1 && s < ScanCodes::CtrlF1 + 10) return fn("Ctrl-", s - ScanCodes::CtrlF1 + 1);
  if (s >= ScanCodes::AltF1 && s < ScanCodes::AltF1 + 10) return fn("Alt-", s - ScanCodes::AltF1 + 1);
  // The remainder brings the tenth key round to 0: 120 gives "Alt-1", and 129 gives 10 % 10, so
  // "Alt-0".
  if (s >= ScanCodes::Alt1 && s < ScanCodes::Alt1 + 10) return "Alt-" + std::to_string((s - ScanCodes::Alt1 + 1) % 10);
  if (s == ScanCodes::AltMinus) return "Alt-minus";
  if (s == ScanCodes::AltEquals) return "Alt-equals";
  for (auto [letter, scan] : AltLetters)
    if (scan == s) return std::string("Alt-") + letter;
  return "Scan-" + std::to_string(s);
}

/*
 * Picks the PC key code for a function, cursor or character key and its modifiers. Cursor keys and
 * F11/F12 are read from tables, F1 to F10 are counted on from the first code of their set, and
 * characters go through CharacterKeyCode, which hands Alt and Ctrl to helpers of their own.
 * Nothing is remembered between calls, and a combination without a code gives nothing.
 */
#include "platform/terminal/pc_keys.h"

#include <array>

#include "frame/key_names.h"
#include "frame/cp437.h"

namespace {

struct NavigationCodes {
  uint8_t plain, ctrl, alt;
};

// The enhanced PC keyboard's codes for the grey cursor keys, in the order of NavigationKey.
constexpr std::array<NavigationCodes, 10> Navigation{{
    {ScanCodes::Home, ScanCodes::CtrlHome, 151},
    {ScanCodes::Up, 141, 152},
    {ScanCodes::PgUp, ScanCodes::CtrlPgUp, 153},
    {ScanCodes::Left, ScanCodes::CtrlLeft, 155},
    {ScanCodes::Right, ScanCodes::CtrlRight, 157},
    {ScanCodes::End, ScanCodes::CtrlEnd, 159},
    {ScanCodes::Down, 145, 154},
    {ScanCodes::PgDn, ScanCodes::CtrlPgDn, 161},
    {ScanCodes::Ins, 146, 162},
    {ScanCodes::Del, 147, 163},
}};

// F11 and F12 came later than F1..F10 and got codes of their own: plain, Shift, Ctrl, Alt.
constexpr std::array<std::array<uint8_t, 4>, 2> F11F12{{{133, 135, 137, 139}, {134, 136, 138, 140}}};

constexpr uint8_t ShiftTabScan = 15;
constexpr char32_t Delete = 0x7F;

bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::optional<Key> AltCharacter(char32_t c) {
  if (c >= '1' && c <= '9') return Key::Extended(static_cast<uint8_t>(ScanCodes::Alt1 + (c - '1')));
  // Zero follows nine, as on the top row, so it is the tenth code from Alt1; c - '1' would give
  // -1.
  if (c == '0') return Key::Extended(static_cast<uint8_t>(ScanCodes::Alt1 + 9));
  if (c == '-') return Key::Extended(ScanCodes::AltMinus);
  if (c == '=') return Key::Extended(ScanCodes::AltEquals);
  if (IsLetter(c)) return Key::Extended(AltLetterScan(static_cast<char>(c)));
  return std::nullopt;
}

std::optional<Key> CtrlCharacter(char32_t c) {
  // Keeping the low five bits makes 'c' (0x63) and 'C' (0x43) both 3, and ']' (0x5D) 0x1D, the
  // prefix PrefixKeys waits for.
  if (IsLetter(c) || (c >= '[' && c <= '_')) return Key::Character(static_cast<uint8_t>(c & 0x1F));
  return std::nullopt;
}

}  // namespace

Modifiers Modifiers::FromParameter(int parameter) {
  // Parameter 6 gives bits 5, Shift and Ctrl; 1, 0 and negative values give no modifiers.
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

std::optional<Key> FunctionKeyCode(int number, Modifiers modifiers) {
  if (number >= 1 && number <= 10) {
    const uint8_t first = modifiers.alt    ? ScanCodes::AltF1
                          : modifiers.ctrl  ? ScanCodes::CtrlF1
                          : modifiers.shift ? ScanCodes::ShiftF1
                                            : ScanCodes::F1;
    // Relies on the ten codes of each set being consecutive: Alt-F3 is AltF1 + 2.
    return Key::Extended(static_cast<uint8_t>(first + number - 1));
  }
  if (number == 11 || number == 12) {
    const int column = modifiers.alt ? 3 : modifiers.ctrl ? 2 : modifiers.shift ? 1 : 0;
    return Key::Extended(F11F12[static_cast<std::size_t>(number - 11)][static_cast<std::size_t>(column)]);
  }
  return std::nullopt;
}

Key NavigationKeyCode(NavigationKey key, Modifiers modifiers) {
  // The enum value is the index, so NavigationKey and the table must change together.
  const NavigationCodes& codes = Navigation[static_cast<std::size_t>(key)];
  return Key::Extended(modifiers.alt ? codes.alt : modifiers.ctrl ? codes.ctrl : codes.plain);
}

std::optional<Key> WithCtrl(Key plainNavigationKey) {
  if (!plainNavigationKey.IsExtended()) return std::nullopt;
  // The caller has only a finished code, not a NavigationKey, so the plain column is searched for
  // it.
  for (const auto& codes : Navigation)
    if (codes.plain == plainNavigationKey.Scan) return Key::Extended(codes.ctrl);
  return std::nullopt;
}

std::optional<Key> CharacterKeyCode(char32_t c, Modifiers modifiers) {
  // Enter, Tab, Esc and Backspace keep their meaning whatever is held, except Shift-Tab.
  if (c == '\t' && modifiers.shift && !modifiers.alt && !modifiers.ctrl) return Key::Extended(ShiftTabScan);
  if (c == Delete || c == KeyChars::Backspace) return Key::Character(KeyChars::Backspace);
  // Control characters return before Alt and Ctrl are looked at, so Ctrl-Enter is still Enter; NUL
  // gives nothing.
  if (c < 0x20) return c == 0 ? std::nullopt : std::optional(Key::Character(static_cast<uint8_t>(c)));
  // Returns even when Alt has no code for the character, so that Alt-[ does not fall through and
  // type a '['.
  if (modifiers.alt) return AltCharacter(c);
  if (modifiers.ctrl) return CtrlCharacter(c);
  if (modifiers.shift && c >= 'a' && c <= 'z') return Key::Character(static_cast<uint8_t>(c - 'a' + 'A'));
  if (auto code = UnicodeToCp437(c)) return Key::Character(*code);
  return std::nullopt;
}

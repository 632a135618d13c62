// A key press as the PC keyboard delivers it: one character (codes 1 to 255), or an
// extended key written as code 0 and its scan code.
#pragma once
#include <cstdint>

struct Key {
  uint8_t Char = 0;  // 1..255 for a character key; 0 for an extended key
  uint8_t Scan = 0;  // the scan code of an extended key

  static constexpr Key Character(uint8_t c) { return Key{c, 0}; }
  static constexpr Key Extended(uint8_t scan) { return Key{0, scan}; }
  constexpr bool IsExtended() const { return Char == 0; }
  friend constexpr bool operator==(Key, Key) = default;
};

// Scan codes of the keys the editor gives a meaning to.
namespace ScanCodes {
constexpr uint8_t F1 = 59;        // F1..F10 are 59..68
constexpr uint8_t ShiftF1 = 84;   // Shift-F1..Shift-F10 are 84..93
constexpr uint8_t CtrlF1 = 94;    // Ctrl-F1..Ctrl-F10 are 94..103
constexpr uint8_t AltF1 = 104;    // Alt-F1..Alt-F10 are 104..113
constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                  PgDn = 81, Ins = 82, Del = 83;
constexpr uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118, CtrlHome = 119,
                  CtrlPgUp = 132;
constexpr uint8_t Alt1 = 120;     // Alt-1..Alt-9 are 120..128, Alt-0 is 129
constexpr uint8_t AltMinus = 130, AltEquals = 131;
// Alt with a letter gives the position code of the letter on the keyboard.
constexpr uint8_t AltQ = 16, AltW = 17, AltE = 18, AltR = 19, AltT = 20, AltY = 21, AltU = 22, AltI = 23,
                  AltO = 24, AltP = 25, AltA = 30, AltS = 31, AltD = 32, AltF = 33, AltG = 34, AltH = 35,
                  AltJ = 36, AltK = 37, AltL = 38, AltZ = 44, AltX = 45, AltC = 46, AltV = 47, AltB = 48,
                  AltN = 49, AltM = 50;
// No key of the PC keyboard: a paste of several lines, whose text the console holds
// (Console::TakePaste).
constexpr uint8_t Paste = 250;
constexpr uint8_t FunctionKey(int n) { return static_cast<uint8_t>(F1 + n - 1); }  // n = 1..10
}  // namespace ScanCodes

// Characters with a meaning of their own.
namespace KeyChars {
constexpr uint8_t CtrlC = 3, Backspace = 8, Tab = 9, CtrlL = 12, Enter = 13, Esc = 27;
}

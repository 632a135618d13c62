/*
 * Reads the Ctrl-] codes one key at a time. Take passes keys through while idle; after the prefix,
 * AfterPrefix either completes the code or chooses the state that says how the following key is
 * read. That key ends the code, through Finish, with a key or a beep.
 */
#include "platform/terminal/prefix_keys.h"

#include <cctype>

#include "platform/terminal/pc_keys.h"

namespace {

// "1".."9" are F1..F9 and "0" is F10, as on the keyboard's top row.
std::optional<int> FunctionNumber(Key key) {
  if (key.IsExtended() || key.Char < '0' || key.Char > '9') return std::nullopt;
  return key.Char == '0' ? 10 : key.Char - '0';
}

std::optional<Key> FunctionKeyWith(Key key, Modifiers modifiers) {
  const auto n = FunctionNumber(key);
  return n ? FunctionKeyCode(*n, modifiers) : std::nullopt;
}

// An extended key becomes '\0', which matches no letter in AfterPrefix and so beeps.
char Lower(Key key) { return key.IsExtended() ? '\0' : static_cast<char>(std::tolower(key.Char)); }

}  // namespace

PrefixKeys::Outcome PrefixKeys::Take(Key key) {
  const State state = state_;
  // Back to Idle before the key is looked at: the code goes on only where a later step sets a new
  // state.
  state_ = State::Idle;
  if (state == State::Idle) {
    if (key == Key::Character(Prefix)) {
      state_ = State::Prefix;
      return {};
    }
    return {key};
  }
  // Esc gives up quietly: the user has changed their mind, not mistyped.
  if (key == Key::Character(KeyChars::Esc)) return {};
  switch (state) {
    case State::Prefix: return AfterPrefix(key);
    case State::Shift: return Finish(FunctionKeyWith(key, {.shift = true}));
    case State::Ctrl: return Finish(FunctionKeyWith(key, {.ctrl = true}));
    case State::Alt: return Finish(FunctionKeyWith(key, {.alt = true}));
    // CharacterKeyCode passes control characters unchanged, so Enter after "m" is plain Enter,
    // without a beep.
    case State::AltKey: return Finish(key.IsExtended() ? std::nullopt : CharacterKeyCode(key.Char, {.alt = true}));
    case State::CtrlKey: return Finish(WithCtrl(key));
    // Idle has returned above; the case only completes the switch.
    case State::Idle: break;
  }
  return {key};
}

PrefixKeys::Outcome PrefixKeys::AfterPrefix(Key key) {
  // Digits complete a code at once: '3' is F3 and '0' F10.
  if (auto fn = FunctionKeyWith(key, {})) return {fn};
  if (key == Key::Character(Prefix)) return {key};
  switch (Lower(key)) {
    case 's': state_ = State::Shift; return {};
    case 'c': state_ = State::Ctrl; return {};
    case 'a': state_ = State::Alt; return {};
    case 'm': state_ = State::AltKey; return {};
    case '^': state_ = State::CtrlKey; return {};
    default: return {std::nullopt, true};
  }
}

// A missing key is what beeps, so an outcome from here has either a key or a beep, never both.
PrefixKeys::Outcome PrefixKeys::Finish(std::optional<Key> key) { return {key, !key}; }

std::string_view PrefixKeys::Notice() const {
  switch (state_) {
    case State::Prefix: return "Ctrl-]  1..0 F1-F10  s/c/a+1..0 Shift/Ctrl/Alt-Fn  m+key Alt-key  ^+cursor key";
    case State::Shift: return "Ctrl-] s  1..0: Shift-F1 .. Shift-F10";
    case State::Ctrl: return "Ctrl-] c  1..0: Ctrl-F1 .. Ctrl-F10";
    case State::Alt: return "Ctrl-] a  1..0: Alt-F1 .. Alt-F10";
    case State::AltKey: return "Ctrl-] m  a letter, a digit, - or =: the Alt- key";
    case State::CtrlKey: return "Ctrl-] ^  Left, Right, Home, End, PgUp or PgDn: the Ctrl- key";
    case State::Idle: break;
  }
  return "";
}

#include "platform/terminal/terminfo.h"

#include <algorithm>
#include <mutex>

#include "platform/terminal/pc_keys.h"

// Last: term.h defines a macro for every capability name.
#include <term.h>

namespace {

struct KeyCapability {
  std::string name;
  Key key;
};

std::vector<KeyCapability> KeyCapabilities() {
  std::vector<KeyCapability> caps{
      {"kcuu1", NavigationKeyCode(NavigationKey::Up, {})},     {"kcud1", NavigationKeyCode(NavigationKey::Down, {})},
      {"kcuf1", NavigationKeyCode(NavigationKey::Right, {})},  {"kcub1", NavigationKeyCode(NavigationKey::Left, {})},
      {"khome", NavigationKeyCode(NavigationKey::Home, {})},   {"kend", NavigationKeyCode(NavigationKey::End, {})},
      {"kpp", NavigationKeyCode(NavigationKey::PgUp, {})},     {"knp", NavigationKeyCode(NavigationKey::PgDn, {})},
      {"kich1", NavigationKeyCode(NavigationKey::Ins, {})},    {"kdch1", NavigationKeyCode(NavigationKey::Del, {})},
      {"kent", Key::Character(KeyChars::Enter)},
  };
  for (int n = 1; n <= 12; ++n) caps.push_back({"kf" + std::to_string(n), *FunctionKeyCode(n, {})});
  return caps;
}

std::optional<std::string> StringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<TerminfoEntry> ReadTerminfo(std::string_view term) {
  // ncurses keeps the entry it reads in one global.
  static std::mutex reading;
  const std::lock_guard lock(reading);
  const std::string name(term);
  int status = 0;
  // 0 is ncurses' OK (curses.h, which would bring its screen handling, is not included).
  if (name.empty() || setupterm(name.c_str(), -1, &status) != 0) return std::nullopt;
  TERMINAL* const entryRead = cur_term;
  TerminfoEntry entry;
  entry.backgroundErase = tigetflag("bce") > 0;
  entry.cursorAddressing = StringCapability("cup").has_value();
  entry.colours = std::max(tigetnum("colors"), 0);
  entry.keypadOn = StringCapability("smkx").value_or("");
  entry.keypadOff = StringCapability("rmkx").value_or("");
  for (const KeyCapability& cap : KeyCapabilities()) {
    // Only escape sequences: single bytes (a Backspace of ^H) are the decoder's own business.
    if (auto value = StringCapability(cap.name.c_str()); value && value->size() > 1 && (*value)[0] == '\x1b')
      entry.keys.emplace_back(*value, cap.key);
  }
  set_curterm(nullptr);
  del_curterm(entryRead);
  return entry;
}

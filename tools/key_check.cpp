// key_check: which keys does this terminal deliver? Run in the terminal to be tried, it shows
// the name of every key it receives, as the editor gets it (the same terminal back end, the
// Ctrl-] codes included), with its PC code, the command the editor's key table gives it and
// how many keys have come so far, and every mouse report (a click, a drag, the wheel) with its
// cell. Alt-F10 ends it.
// With --log FILE it also writes each key's name to FILE, a line each, as it comes; the file
// is made once the terminal is set up, so that a script can wait for it before pressing keys.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/key_table.h"
#include "frame/key_names.h"
#include "frame/mouse_names.h"
#include "frame/screen.h"
#include "platform/terminal/terminal_console.h"

namespace {

constexpr int KeyRow = 3, CodeRow = 4, CountRow = 5, CommandRow = 6, MouseRow = 8;
constexpr int FieldWidth = 40;  // wider than any line below, so a shorter one covers a longer
constexpr Key Quit = Key::Extended(ScanCodes::AltF1 + 9);

void Show(Screen& screen, int row, const std::string& text) {
  screen.Locate(row, 1);
  screen.Write(text + std::string(FieldWidth - text.size(), ' '));
}

// As the PC keyboard delivers it: the character code, or 0 and the scan code.
std::string CodeOf(Key key) {
  return key.IsExtended() ? "0 " + std::to_string(key.Scan) : std::to_string(key.Char);
}

// The command of the key in the editor; a character without a row of its own is typed.
std::string CommandOf(Key key) {
  for (const KeyCommand& row : KeyTable())
    if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) return std::string(row.name);
  return key.IsExtended() ? "(none)" : "typed";
}

void Run(TerminalConsole& console, const char* logName) {
  std::ofstream log;
  if (logName) {
    log.open(logName);
    if (!log) throw std::runtime_error(std::string("cannot write ") + logName);
  }
  console.ShowTitle("Quillbright key check");
  Screen screen;
  screen.Locate(1, 1);
  screen.HideCursor();
  screen.Write("Quillbright key check: each key as the editor gets it. Alt-F10 ends.");
  Show(screen, KeyRow, "key: (none yet)");
  Show(screen, MouseRow, "mouse: (none yet)");
  console.UseMouse(MouseChoice::On);
  for (int count = 1;; ++count) {
    const Input input = console.WaitInput(screen);
    if (const MouseEvent* mouse = std::get_if<MouseEvent>(&input)) {
      Show(screen, MouseRow, "mouse: " + MouseName(*mouse));
      if (log.is_open()) log << MouseName(*mouse) << std::endl;
      --count;
      continue;
    }
    const Key key = std::get<Key>(input);
    if (key == Quit) return;
    Show(screen, KeyRow, "key: " + KeyName(key));
    Show(screen, CodeRow, "code: " + CodeOf(key));
    Show(screen, CountRow, "keys: " + std::to_string(count));
    Show(screen, CommandRow, "command: " + CommandOf(key));
    if (log.is_open()) log << KeyName(key) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool logged = argc == 3 && std::strcmp(argv[1], "--log") == 0;
  if (argc != 1 && !logged) {
    std::fprintf(stderr, "usage: key_check [--log FILE]\n");
    return 2;
  }
  try {
    TerminalConsole console;
    Run(console, logged ? argv[2] : nullptr);
  } catch (const ConsoleClosed&) {
    // The terminal has gone: nobody is left to tell.
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "key_check: %s\n", failure.what());
    return 1;
  }
  return 0;
}

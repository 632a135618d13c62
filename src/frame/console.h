// The keyboard and the tube: what the editor asks of a terminal. The editor draws into its
// own Screen; a console shows the shown page of it (only what changed) whenever the editor
// is about to wait for a key or pause, and delivers key presses in the order they came.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/key.h"
#include "frame/mouse.h"
#include "frame/screen.h"

// How the sixteen colours look: in the terminal's own palette (its theme), or in the PC's own
// shades wherever the terminal can show them.
enum class Palette { Terminal, Pc };

// Whether the editor takes the mouse's reports: as asked, or (Default) wherever the terminal
// can report it without harm to the keys.
enum class MouseChoice { Default, On, Off };

// Thrown by a console when no more keys will ever come: the script of a test has run out,
// or the terminal is gone (hang-up, termination). The edit loop does not catch it.
struct ConsoleClosed {
  enum class Reason { ScriptEnded, HangUp, Terminated } reason;
};

class Console {
 public:
  virtual ~Console() = default;
  // Returns at once: the next key, or nothing when none is waiting (mouse reports dropped).
  virtual std::optional<Key> PollKey(const Screen& screen) = 0;
  // Blocks until a key comes; never spins. Mouse reports that come meanwhile are dropped.
  virtual Key WaitKey(const Screen& screen) = 0;
  // WaitKey for the edit loop, which also takes mouse reports; a console without a mouse
  // gives keys only.
  virtual Input WaitInput(const Screen& screen) { return WaitKey(screen); }
  // Shows the screen and lets about `length` pass (keys pressed meanwhile wait in order).
  virtual void Pause(const Screen& screen, std::chrono::milliseconds length) = 0;
  virtual void Beep() = 0;
  // The text of the paste that the last key Paste taken stands for: code page 437 characters,
  // each line ended by '\n', tabs as '\t'; empty once taken. A paste without a line break
  // comes as keys instead, as if typed.
  virtual std::string TakePaste() { return {}; }
  // How many characters came (typed or pasted) that code page 437 lacks since the last call,
  // each given as its nearest ASCII form or "?".
  virtual int TakeReplacedCharacters() { return 0; }
  // Text for the system clipboard, in UTF-8: a terminal is asked to take it (OSC 52), and
  // takes it where it lets programs set its clipboard.
  virtual void CopyToClipboard(std::string_view) {}
  // Ctrl-Z: the program stops as the shell's job control stops it, with the terminal given
  // back; returns once it is continued, and the next drawing shows the whole screen again.
  virtual void Suspend() {}
  // From the next drawing on; a console that cannot choose its colours keeps them.
  virtual void UsePalette(Palette) {}
  // Whether the terminal reports the mouse to the editor or keeps it for itself.
  virtual void UseMouse(MouseChoice) {}
  // The rows of the screen the terminal shows: all of them, or all but the last (the second
  // key-help row) on a terminal one row short.
  virtual int ShownRows() const { return Screen::Rows; }
  // `changed` is called whenever ShownRows changes, from inside whatever wait the editor is in
  // (a question's too), on its thread: the editor brings the rows that depend on it up to date.
  virtual void WatchShownRows(std::function<void()> /*changed*/) {}
  // The window's title, in code page 437, where the terminal has one.
  virtual void ShowTitle(std::string_view) {}
};

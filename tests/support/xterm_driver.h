// A program run in a real xterm with xterm's default resources, on a private X server (Xvfb)
// of its own, for end-to-end tests of what xterm sends: keys are pressed with xdotool through
// the X server, as a keyboard would press them. Nothing of the user's X set-up is read: HOME is
// a fresh temporary folder, the resource file named is empty and no other X variable is passed
// on. Every wait has a deadline; the xterm and the server are ended when the driver goes.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Looks every 20 ms until `done`, for ten seconds at most; what `done` says at the end.
bool WaitUntil(const std::function<bool()>& done);

// A shell function for a script in the xterm: `report FILE` writes to FILE the terminal's
// answers about its mouse modes, its Alt-key modes and its cursor style (DA1 ends them).
extern const char* const TerminalReport;

class XtermDriver {
 public:
  // Xvfb, xterm and xdotool are installed.
  static bool Available();

  // Makes the temporary folder; nothing runs until Start.
  XtermDriver();
  ~XtermDriver();
  XtermDriver(const XtermDriver&) = delete;
  XtermDriver& operator=(const XtermDriver&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // The X server, and an xterm of 100x30 running `command` in the folder, its window given the
  // keyboard; false (with the reason in Log) when either does not come up in time.
  bool Start(const std::vector<std::string>& command);
  // xdotool key names ("alt+a", "x"), pressed in turn; false when xdotool failed.
  bool Keys(const std::vector<std::string>& keys);
  // The mouse pointer to the middle of a cell of the xterm (row and column from 1), then
  // xdotool mouse commands there ("click 1", "mousedown 1", "mouseup 1"); false when it failed.
  bool MouseAt(int row, int col, const std::vector<std::string>& actions);
  // The xterm window's title; "" when it cannot be read.
  std::string Title();
  // Until the xterm has ended (its command has), or the deadline.
  bool WaitForEnd(std::chrono::seconds limit = std::chrono::seconds(10));
  // What went wrong so far and what the programs said, for a failure message.
  std::string Log() const;

 private:
  bool Fail(const std::string& reason);
  pid_t Spawn(const std::vector<std::string>& arguments);
  // Spawns and waits for the end, within the start-up limit; true when it succeeded.
  bool Run(const std::vector<std::string>& arguments);

  std::filesystem::path folder_;
  std::vector<std::string> environment_;
  pid_t server_ = -1, xterm_ = -1;
  std::string failure_;
  int cellWidth_ = 0, cellHeight_ = 0;  // in pixels, once MouseAt has measured the window
};

// A whole editor without a terminal: an Editor on a VirtualConsole, a Disk on a temporary
// working folder of real files (with switchable faults), printers in memory (with switchable
// faults) and a fixed clock. The shipped data
// folder stands behind the working folder, as it does for the real program. Tests feed keys
// by name and read the screen grid, the cursor, the editor state and the files.
#pragma once
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frame/next.h"
#include "frame/editor.h"
#include "platform/disk/host_disk.h"
#include "support/faulty_disk.h"
#include "support/memory_printers.h"
#include "support/virtual_console.h"

std::filesystem::path ShippedDataFolder();

class Session {
 public:
  // The data folder stands behind the working folder, as the installed one does.
  explicit Session(const std::filesystem::path& dataFolder = ShippedDataFolder());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Writes CUST.QZ into the working folder: the shipped one with these lines (from 1) replaced.
  void Customise(const std::map<int, std::string>& lines);
  // Start-up, the key that closes the start-up screen, and the first redraw.
  void Boot(Key firstKey = Key::Character(KeyChars::Enter));
  // Keys by name ("F3", "Alt-F9", "x", "Enter"), handled until the editor waits again.
  void Press(std::initializer_list<std::string_view> keys);
  // Each character of the text as a key.
  void Type(std::string_view text);
  // A paste of lines from the terminal (lines ended by '\n', code page 437), handled.
  void Paste(std::string text);
  // The keys of a line in the form of support/key_script.h ("F8 \"yNOTE\" Enter").
  void Play(std::string_view line);
  // Keys that the editor handles in turn, without waiting for it.
  void Queue(std::initializer_list<std::string_view> keys);
  // Runs a piece of the editor on its own thread (a command called directly) with these keys
  // to answer it, until it is done or waits for another key; an exception it raises comes
  // back here.
  void Call(std::function<void()> work, std::initializer_list<std::string_view> keys = {});
  // True once the program has ended (Alt-F10).
  bool Ended() const { return ended_; }

  // The shown screen: a whole row (80 bytes), or part of one; the colour code of a cell.
  std::string Row(int row) const;
  std::string Text(int row, int col, int length) const;
  int Colour(int row, int col) const;
  int CursorRow() const { return ed.screen.ScreenRow(); }
  int CursorCol() const { return ed.screen.ScreenCol(); }

  // Puts a document line straight into the store: text, and colours (a single byte
  // 100 + colour for a uniform line).
  void SetLine(int n, std::string text, std::string colours);

  // Files of the working folder by their host names.
  void WriteFile(const std::string& name, std::string_view bytes);
  std::string ReadFile(const std::string& name) const;
  bool FileExists(const std::string& name) const;
  // The program's hidden files (".qb-...") in the working folder: temporaries, journals, work files.
  std::vector<std::string> HiddenFiles() const;

  const std::filesystem::path folder;
  VirtualConsole console;
  FixedClock clock;
  // Rescue pairs that Alt-F10 without AutoSave asked for: the session answers as a host that
  // kept one would, writing nothing (a test may give the editor another answer).
  int rescuePairs = 0;

 private:
  HostDisk hostDisk_;

 public:
  FaultyDisk disk;
  MemoryPrinters printers;
  Editor ed;

 private:
  // Until the editor waits again; raises what a called piece of work raised.
  void Settle();

  bool ended_ = false;
  std::exception_ptr failure_;
  std::thread editorThread_;
};

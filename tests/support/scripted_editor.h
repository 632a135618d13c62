// A whole editor run on the calling thread from a script of keys, with no thread of its own:
// for the soak, which must be fast, and for the crash tests, whose forked children must not
// need other threads. The working folder (drive C:, with a folder A for drive A:) is a fresh
// temporary folder of real files behind a FaultyDisk; the shipped data folder stands behind
// it, the printers are in memory and the clock is fixed.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/edit_loop.h"
#include "frame/editor.h"
#include "platform/disk/host_disk.h"
#include "support/faulty_disk.h"
#include "support/memory_printers.h"
#include "support/virtual_console.h"

class ScriptedEditor {
 public:
  // Writes CUST.QZ into the folder: the shipped one with these lines (from 1) replaced. The
  // shipped files are read from `dataFolder` (the source tree's data/ unless given).
  explicit ScriptedEditor(const std::map<int, std::string>& settings = {},
                          const std::filesystem::path& dataFolder = {});
  ~ScriptedEditor();
  ScriptedEditor(const ScriptedEditor&) = delete;
  ScriptedEditor& operator=(const ScriptedEditor&) = delete;

  // Hands the keys loaded into the console to the program until they run out (false) or the
  // program ends (true): start-up takes the first key when the program is not running (at
  // first, and after it has ended), the edit loop the rest. A later run goes on waiting for
  // keys where the last one ran out (a command that was still asking something is given up).
  // A numbered error of start-up comes out.
  bool Run(const KeyWaitWatch& watch = {});
  // Loads the keys and runs them.
  bool Run(std::vector<Key> keys, const KeyWaitWatch& watch = {});

  // The editor of the program now running (or that last ran).
  Editor& ed() { return *editor_; }
  bool Running() const { return running_; }

  std::string ReadFile(const std::string& hostName) const;
  void WriteFile(const std::string& hostName, std::string_view bytes) const;

  const std::filesystem::path folder;
  VirtualConsole console;
  FixedClock clock;
  HostDisk hostDisk;
  FaultyDisk disk;
  MemoryPrinters printers;
  // When set, the editor talks to this disk, which stands in front of `disk`.
  Disk* front = nullptr;
  // The dictionaries of the spelling check, when it is to have some.
  Dictionaries* dictionaries = nullptr;

 private:
  std::optional<Editor> editor_;
  bool running_ = false;
};

// The shipped CUST.QZ with these lines (from 1) replaced, as bytes.
std::string CustomisedSettings(const std::map<int, std::string>& settings);

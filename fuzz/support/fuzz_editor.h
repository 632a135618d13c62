// What the fuzz targets share: a scratch folder that lives as long as the fuzzing process,
// and a whole editor on it that runs a fixed script of keys, in the calling thread and
// without waiting, so that one input costs one short run.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/editor.h"
#include "platform/disk/host_disk.h"
#include "support/memory_printers.h"
#include "support/virtual_console.h"

// A folder of its own in the temporary folder, removed with everything in it at exit.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Removes everything inside, so that no input sees what an earlier one left.
  void Empty() const;
  void WriteFile(const std::string& name, std::string_view bytes) const;
  void RemoveFile(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The process's scratch folder, made at its first use.
const ScratchFolder& Scratch();

// Keys by name ("F6", "y", "Ctrl-PgDn", "Enter"), and text typed a character at a time.
struct KeyScript {
  KeyScript& Press(std::initializer_list<std::string_view> names);
  KeyScript& Type(std::string_view text);
  std::vector<Key> keys;
};

// Editors on the scratch folder as drive C:, with the shipped data folder behind it. One
// per process: every editor made here shares its console, disk, clock and printers (in
// memory, emptied for every input).
class FuzzEditors {
 public:
  FuzzEditors();
  FuzzEditors(const FuzzEditors&) = delete;
  FuzzEditors& operator=(const FuzzEditors&) = delete;

  // Start-up and the edit loop on a new editor, until the script runs out or the program
  // ends. A numbered error in start-up ends the run, as it ends the program.
  void Run(std::vector<Key> script) { Run(std::vector<Input>(script.begin(), script.end())); }
  // Keys and mouse reports.
  void Run(std::vector<Input> script);
  // The edit loop from the restart that start-up hands over with, on a copy of an editor
  // that went through start-up (closed by Enter) once for the process: the same run as
  // Run's without reading the customisation and message files for every input.
  void RunBooted(std::vector<Key> script);

 private:
  VirtualConsole console_;
  FixedClock clock_;
  HostDisk disk_;
  MemoryPrinters printers_;
  std::optional<Editor> booted_;
};

// The process's editors, made at their first use.
FuzzEditors& Editors();

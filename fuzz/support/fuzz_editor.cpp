/*
 * Gives the fuzz targets one scratch folder for the process and editors that work on it from
 * scripted keys. A script is loaded into the shared console and used up by start-up and the edit
 * loop; running out of keys surfaces as an exception that ends the run quietly. Files that
 * start-up reads must be in the folder before Run, or before the first RunBooted, which goes
 * through start-up once.
 */
#include "support/fuzz_editor.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/edit_loop.h"
#include "commands/demonstration.h"
#include "frame/error_number.h"
#include "frame/key_names.h"
#include "app/startup.h"
#include "support/session.h"

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::random_device random;
  // The process number and a random number keep fuzzers running side by side out of each other's
  // folders.
  path_ = fs::temp_directory_path() / ("quillbright-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is dropped and the folder stays behind.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ScratchFolder::Empty() const {
  for (const fs::directory_entry& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
}

// A name may lead into a subfolder, as "data/emsg" does, but that subfolder must exist already.
void ScratchFolder::WriteFile(const std::string& name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (path_ / name).string());
}

void ScratchFolder::RemoveFile(const std::string& name) const { fs::remove(path_ / name); }

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

KeyScript& KeyScript::Press(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    const std::optional<Key> key = KeyByName(name);
    // An unknown name throws instead of being skipped, since a missing key would shift the meaning
    // of those after it.
    if (!key) throw std::invalid_argument("no key named " + std::string(name));
    keys.push_back(*key);
  }
  return *this;
}

KeyScript& KeyScript::Type(std::string_view text) {
  for (char c : text) keys.push_back(Key::Character(static_cast<uint8_t>(c)));
  return *this;
}

// Calling Scratch() here completes the folder before the editors, so at exit it is destroyed after
// them.
FuzzEditors::FuzzEditors() : disk_(Scratch().Path(), ShippedDataFolder(), false) {}

void FuzzEditors::Run(std::vector<Input> script) {
  console_.Load(std::move(script));
  printers_.Clear();
  Editor ed(console_, disk_, clock_, printers_);
  try {
    RunEditLoop(ed, StartUp(ed));
  } catch (const ErrorNumber&) {
    // Start-up failed: the program would end here with its report.
  } catch (const DemonstrationUnavailable&) {
    // A demonstration without its document: the program ends here with its report.
  } catch (const ConsoleClosed&) {
    // The script has run out.
  }
}

void FuzzEditors::RunBooted(std::vector<Key> script) {
  if (!booted_) {
    console_.Load({Key::Character(KeyChars::Enter)});
    booted_.emplace(console_, disk_, clock_, printers_);
    if (StartUp(*booted_) != Next::Restart) throw std::logic_error("start-up no longer hands over with a restart");
  }
  console_.Load(std::vector<Input>(script.begin(), script.end()));
  printers_.Clear();
  // The run works on a copy, so what a script does to the editor's own state never reaches the
  // next input.
  Editor ed = *booted_;
  try {
    RunEditLoop(ed, Next::Restart);
  } catch (const DemonstrationUnavailable&) {
    // A demonstration without its document: the program ends here with its report.
  } catch (const ConsoleClosed&) {
    // The script has run out.
  }
}

FuzzEditors& Editors() {
  static FuzzEditors editors;
  return editors;
}

/*
 * Builds a fresh folder with its settings file, then runs the editor on the caller's thread. Run
 * starts the program or resumes the edit loop, and ConsoleClosed brings control back when the keys
 * run out. running_ and editor_ carry the state from one Run to the next.
 */
#include "support/scripted_editor.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "app/startup.h"
#include "support/host_file.h"
#include "support/session.h"

namespace fs = std::filesystem;

namespace {

fs::path NewFolder() {
  std::random_device random;
  const fs::path path = fs::temp_directory_path() / ("quillbright-run-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(path / "A");
  return path;
}

}  // namespace

std::string CustomisedSettings(const std::map<int, std::string>& settings) {
  std::ifstream in(ShippedDataFolder() / "CUST.QZ", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "\x1a") break;
    lines.push_back(line);
  }
  for (const auto& [number, text] : settings) {
    if (lines.size() < static_cast<std::size_t>(number)) lines.resize(static_cast<std::size_t>(number));
    lines[static_cast<std::size_t>(number - 1)] = text;
  }
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes + "\x1a";
}

ScriptedEditor::ScriptedEditor(const std::map<int, std::string>& settings, const fs::path& dataFolder)
    : folder(NewFolder()), hostDisk(folder, dataFolder.empty() ? ShippedDataFolder() : dataFolder, false), disk(hostDisk) {
  // Written straight to the host folder, not through the faulty disk, and before any StartUp.
  WriteFile("CUST.QZ", CustomisedSettings(settings));
}

ScriptedEditor::~ScriptedEditor() {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

bool ScriptedEditor::Run(const KeyWaitWatch& watch) {
  try {
    Next entry = Next::WaitForKeys;
    if (!running_) {
      // front is looked at only here, so setting it later counts from the next start.
      editor_.emplace(console, front ? *front : disk, clock, printers);
      editor_->dictionaries = dictionaries;
      entry = StartUp(*editor_);
      // Set only once StartUp is through: if the keys run out inside it, the next Run builds a new
      // editor.
      running_ = true;
    }
    RunEditLoop(*editor_, entry, watch);
    running_ = false;
    return true;
  } catch (const ConsoleClosed&) {
    return false;  // the keys have run out
  }
}

bool ScriptedEditor::Run(std::vector<Key> keys, const KeyWaitWatch& watch) {
  console.Load(std::vector<Input>(keys.begin(), keys.end()));
  return Run(watch);
}

std::string ScriptedEditor::ReadFile(const std::string& hostName) const { return ReadHostFile(folder / hostName); }

void ScriptedEditor::WriteFile(const std::string& hostName, std::string_view bytes) const {
  std::ofstream out(folder / hostName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

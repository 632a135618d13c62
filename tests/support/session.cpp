/*
 * Drives a whole editor from a test: the editor's work runs on editorThread_, while the test's
 * thread pushes keys or posts work to the console. Press, Type, Paste, Play and Call end in
 * Settle, which blocks until the editor waits for a key again and then raises whatever the work
 * threw. Queue does not wait, so the screen and the editor's state should be read only after a
 * call that settles.
 */
#include "support/session.h"

#include <fstream>
#include <random>
#include <sstream>
#include <utility>
#include <stdexcept>
#include <vector>

#include "app/edit_loop.h"
#include "frame/key_names.h"
#include "app/startup.h"
#include "support/host_file.h"
#include "support/key_script.h"
#include "support/scripted_editor.h"

namespace {

std::filesystem::path NewTemporaryFolder() {
  std::random_device random;
  // create_directories accepts a folder that already exists, so only the random numbers keep
  // sessions apart.
  const auto path = std::filesystem::temp_directory_path() / ("quillbright-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path);
  return path;
}


Key KeyNamed(std::string_view name) {
  const auto key = KeyByName(name);
  if (!key) throw std::invalid_argument("no key named " + std::string(name));
  return *key;
}

}  // namespace

std::filesystem::path ShippedDataFolder() { return QUILLBRIGHT_SOURCE_DIR "/data"; }

// The order of the members matters: hostDisk_ comes before the disk that wraps it, ed after all it
// is given, and the thread last, when everything it uses exists.
Session::Session(const std::filesystem::path& dataFolder)
    : folder(NewTemporaryFolder()), hostDisk_(folder, dataFolder), disk(hostDisk_), ed(console, disk, clock, printers),
      editorThread_([this] { console.Serve(); }) {
  ed.KeepRescuePair = [this] {
    ++rescuePairs;
    return RescueOutcome{true, "the rescue pair was kept"};
  };
}

Session::~Session() {
  // Must come before the join: work still waiting for a key is ended by ConsoleClosed, and the
  // folder is removed only when nothing can write there any more.
  console.Close();
  editorThread_.join();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void Session::Customise(const std::map<int, std::string>& lines) { WriteFile("CUST.QZ", CustomisedSettings(lines)); }

void Session::Boot(Key firstKey) {
  console.Push(firstKey);
  Call([this] {
    RunEditLoop(ed, StartUp(ed));
    // Reached only when the edit loop returns; an exception goes to Settle and leaves ended_
    // false.
    ended_ = true;
  });
}

void Session::Call(std::function<void()> work, std::initializer_list<std::string_view> keys) {
  std::vector<Key> answers;
  // Names are looked up on the test's thread, so an unknown one throws here before anything is
  // posted.
  for (std::string_view name : keys) answers.push_back(KeyNamed(name));
  console.Post([this, work = std::move(work), answers] {
    for (Key key : answers) console.Push(key);
    try {
      work();
    } catch (const ConsoleClosed&) {
      // The session is ending.
    } catch (...) {
      failure_ = std::current_exception();
    }
  });
  Settle();
}

void Session::Settle() {
  if (!console.WaitUntilIdle()) throw std::runtime_error("the editor did not come back to waiting for a key");
  // The exchange clears the failure, so it is raised once and not again by the next call.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Session::Queue(std::initializer_list<std::string_view> keys) {
  std::vector<Key> named;
  for (std::string_view name : keys) named.push_back(KeyNamed(name));
  console.Push(named);
}

void Session::Press(std::initializer_list<std::string_view> keys) {
  Queue(keys);
  Settle();
}

void Session::Type(std::string_view text) {
  std::vector<Key> typed;
  // The cast keeps characters above 127 from turning negative where char is signed.
  for (char c : text) typed.push_back(Key::Character(static_cast<uint8_t>(c)));
  console.Push(typed);
  Settle();
}

void Session::Paste(std::string text) {
  console.PushPaste(std::move(text));
  Settle();
}

void Session::Play(std::string_view line) {
  console.Push(ScriptInputs(line));
  Settle();
}

std::string Session::Row(int row) const { return Text(row, 1, Screen::Cols); }

std::string Session::Text(int row, int col, int length) const {
  std::string text;
  // Stops at the right edge: Text(3, 78, 10) gives the three characters of columns 78 to 80.
  for (int c = col; c < col + length && c <= Screen::Cols; ++c)
    text += static_cast<char>(ed.screen.Shown()[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)].ch);
  return text;
}

int Session::Colour(int row, int col) const {
  return ed.screen.Shown()[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].ForegroundCode();
}

void Session::SetLine(int n, std::string text, std::string colours) {
  ed.TextLines.Set(n, text);
  ed.ColourLines.Set(n, colours);
}

void Session::WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Session::ReadFile(const std::string& name) const { return ReadHostFile(folder / name); }

bool Session::FileExists(const std::string& name) const { return std::filesystem::exists(folder / name); }

// Looks at the top level only, and the names come in no particular order.
std::vector<std::string> Session::HiddenFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".qb-")) names.push_back(entry.path().filename().string());
  return names;
}

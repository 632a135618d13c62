#include "soak/episode.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include "app/key_table.h"
#include "frame/error_number.h"
#include "soak/invariants.h"
#include "soak/key_draw.h"
#include "soak/shadow_disk.h"
#include "soak/undo_check.h"
#include "support/scripted_editor.h"
#include "support/test_dictionary.h"

namespace fs = std::filesystem;

namespace {

// The commands that may bring in a line longer than 80: merged lines stay whole, the personal
// files, the archive and the parked document are read without cutting lines (and from then on
// the clipboard and the reformat may carry such lines on).
constexpr std::array<std::string_view, 7> LongLineCommands = {
    "merge a document", "personal file", "open the archive", "resume the document",
    "copy the block",   "move the block", "reformat the block"};

// The page and the current line are looked at after every key, the whole store after every 32nd.
constexpr std::size_t WholeStoreEvery = 32;
// Keys a command may take without coming back to the edit loop: its questions end at an Enter
// or an Esc, which come every few dozen keys.
constexpr std::size_t StuckAfter = 5000;

struct Broken {
  std::string what;
};

// Which keys start a command that may leave a line longer than 80, by key code.
class LongLineKeys {
 public:
  LongLineKeys() {
    for (const KeyCommand& row : KeyTable())
      if (std::find(LongLineCommands.begin(), LongLineCommands.end(), row.name) != LongLineCommands.end())
        for (Key key : row.keys) makes_[Index(key)] = true;
  }
  // A click on a key reminder presses a key that may be any of them.
  bool operator()(const Input& input) const {
    if (const Key* key = std::get_if<Key>(&input)) return makes_[Index(*key)];
    const auto& mouse = std::get<MouseEvent>(input);
    return mouse.action == MouseEvent::Action::Press && mouse.row > LastEditRow;
  }

 private:
  static std::size_t Index(Key key) { return key.IsExtended() ? 256u + key.Scan : key.Char; }
  std::array<bool, 512> makes_{};
};

// The faults of the disk and the printers as the steps switch them.
class Faults {
 public:
  explicit Faults(ScriptedEditor& se) : se_(se) {}

  void Apply(const std::string& fault) {
    std::istringstream words(fault);
    std::string kind, argument;
    words >> kind >> argument;
    if (kind == "full") {
      se_.disk.bytesUntilFull = std::stoul(argument);
    } else if (kind == "protect") {
      se_.disk.writeProtected = true;
    } else if (kind == "notready") {
      se_.disk.notReady = true;
    } else if (kind == "folder") {
      const fs::path place = se_.folder / argument;
      std::error_code failed;
      if (!fs::exists(place, failed) && fs::create_directory(place, failed)) folders_.push_back(place);
    } else if (kind == "offline") {
      se_.printers.offLine[std::stoul(argument) % Printers::Count] = true;
    } else if (kind == "paper") {
      se_.printers.bytesUntilFault[0] = std::stoul(argument);
    } else if (kind == "clear") {
      Clear();
    } else if (kind != "set") {
      throw std::invalid_argument("no fault {" + fault + "}");
    }
  }

  void Clear() {
    se_.disk.bytesUntilFull.reset();
    se_.disk.writeProtected = false;
    se_.disk.notReady = false;
    se_.printers.offLine = {};
    se_.printers.bytesUntilFault = {};
    std::error_code failed;
    for (const fs::path& folder : folders_) fs::remove(folder, failed);
    folders_.clear();
  }

 private:
  ScriptedEditor& se_;
  std::vector<fs::path> folders_;
};

}  // namespace

std::vector<ScriptStep> EpisodeSteps(uint64_t seed, uint64_t number, std::size_t keys) {
  std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + number);
  const auto pick = [&](auto list) { return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)]; };
  std::vector<ScriptStep> steps;
  const auto set = [&](int line, int value) { steps.push_back({std::nullopt, "set " + std::to_string(line) + " " + std::to_string(value)}); };
  // The AutoSave limit: now and then one that saves at nearly every key, which is slow.
  const int autoSaveLimit = pick(std::array{500, 500, 500, 500, 500, 500, 3000, 3000, 3000, 20});
  set(8, std::uniform_int_distribution<int>(0, 49)(random) == 0 ? 1 : autoSaveLimit);
  set(9, pick(std::array{24, 40, 190, 190, 500, 1249, 32000}));               // Capacity
  set(12, pick(std::array{21, 21, 5, 100}));                                  // PgUp/PgDn step
  set(13, pick(std::array{7, 7, 1}));                                         // screen colour
  set(14, pick(std::array{7, 7, 14, 28}));                                    // colour of new lines
  set(20, pick(std::array{0, 5}));                                            // maintenance level
  std::vector<ScriptStep> drawn = DrawSteps(random(), keys);
  steps.insert(steps.end(), drawn.begin(), drawn.end());
  return steps;
}

std::string RuleOf(const std::string& what) { return what.substr(0, what.find(':')); }

EpisodeResult RunEpisode(const std::vector<ScriptStep>& steps, bool everyKey, const fs::path& dataFolder) {
  std::map<int, std::string> settings;
  std::vector<Input> keys;
  std::vector<std::size_t> stepOfKey;
  std::vector<std::pair<std::size_t, std::string>> faults;  // applied once so many keys are taken
  std::vector<std::string> pastes;                          // one for each key Paste, in turn
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].key || steps[i].mouse) {
      keys.push_back(steps[i].mouse ? Input(*steps[i].mouse) : Input(*steps[i].key));
      stepOfKey.push_back(i);
    } else if (steps[i].fault.starts_with("set ")) {
      std::istringstream words(steps[i].fault.substr(4));
      int line = 0;
      std::string value;
      words >> line >> value;
      settings[line] = value;
    } else if (steps[i].fault.starts_with("paste ")) {
      pastes.push_back(DrawnPaste(std::stoull(steps[i].fault.substr(6))));
    } else {
      faults.emplace_back(keys.size(), steps[i].fault);
    }
  }

  // Alt-K checks with a small dictionary, in a folder that no short name reaches.
  settings.try_emplace(60, std::string("SPELL=") + TestDictionary::Language);
  ScriptedEditor se(settings, dataFolder);
  // Plain texts of other programs, without colour files: loaded and saved in their own forms.
  se.WriteFile("list", "one\ntwo\n\tthree\n");
  se.WriteFile("cafe.txt", "Caf\xC3\xA9 \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\r\n\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC");
  TestDictionary dictionary(se.folder / "dictionary");
  se.dictionaries = &dictionary.dictionaries;
  ShadowDisk shadow(se.disk, se.hostDisk);
  se.front = &shadow;
  Faults disk(se);
  se.console.Load(keys, pastes);
  std::optional<OutsideSlots> outside;
  std::optional<UndoState> undoStart;  // the state each run of the program began in
  std::size_t nextFault = 0, commandKey = 0, waits = 0;
  int largestCapacity = 0;  // a store grown by a load writes pairs that only a grown store holds
  bool longLinesAllowed = false;
  static const LongLineKeys makesLongLines;
  const auto taken = [&] { return keys.size() - se.console.KeysLeft(); };

  const KeyWaitWatch watch = [&](Next cameFrom) {
    const Editor& ed = se.ed();
    if (!outside) outside.emplace(ed);
    if (!undoStart) undoStart.emplace(ed);
    // Allowed for the rest of the program's run: such a line may go to a file and come back.
    if (commandKey < keys.size() && makesLongLines(keys[commandKey])) longLinesAllowed = true;
    const bool wholeStore = everyKey || ++waits % WholeStoreEvery == 0 || se.console.KeysLeft() == 0;
    std::string broken = CheckBetweenKeys(ed, *outside, cameFrom, longLinesAllowed, wholeStore);
    if (broken.empty()) broken = shadow.Check();
    largestCapacity = std::max<int>(largestCapacity, ed.Capacity);
    if (broken.empty()) broken = CheckSavedPairsLoad(largestCapacity, se.hostDisk, shadow.TakeWrittenPairs());
    if (!broken.empty()) throw Broken{broken};
    for (; nextFault < faults.size() && faults[nextFault].first <= taken(); ++nextFault) disk.Apply(faults[nextFault].second);
    se.printers.Clear();  // what was printed is not kept: only how printing fails matters
    commandKey = taken();
  };

  EpisodeResult result;
  const auto fail = [&](std::string what) {
    const std::size_t count = taken();
    result.failure = SoakFailure{std::move(what), count == 0 ? 0 : stepOfKey[count - 1] + 1};
  };
  try {
    for (bool ended = true; ended;) {
      ended = se.Run(watch);
      if (undoStart)
        if (const std::string broken = CheckUndoAndRedo(se.ed(), *undoStart); !broken.empty()) throw Broken{broken};
      undoStart.reset();
      if (!ended) break;
      disk.Clear();
      outside.reset();
      longLinesAllowed = false;
      commandKey = taken();
    }
    if (taken() - commandKey > StuckAfter)
      fail("stuck: " + std::to_string(taken() - commandKey) + " keys without a return to the edit loop");
  } catch (const Broken& broken) {
    fail(broken.what);
  } catch (const ErrorNumber& error) {
    fail("start-up: error " + std::to_string(error.number) + " " + error.where);
  } catch (const std::exception& error) {
    fail(std::string("exception: ") + error.what());
  }
  result.keys = taken();
  return result;
}

// The real program hung up on at random moments: 100 short sessions on pseudo-terminals of their
// own, each typing a few lines and then getting SIGHUP, SIGTERM or its terminal closed, while it
// types, at a question, in the middle of a save or between keys. In every one each line the
// screen showed before the end is in the saved pair, the AutoSave pair or a rescue pair; the
// program ends cleanly, leaving no temporary file; and a terminal that is still there is left
// as it was found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "support/pty_session.h"
#include "support/scripted_editor.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";
constexpr int Sessions = 100, Threads = 8;
constexpr unsigned Seed = 15;
constexpr const char* F8 = "\x1b[19~";

enum class Moment { Typing, Question, Save, BetweenKeys };
enum class Ending { HangUp, Terminate, TerminalClosed };

struct Scenario {
  int number, lines;
  Moment moment;
  Ending ending;
  std::chrono::milliseconds delay;
  int autoSaveLimit;
};

Scenario Draw(std::mt19937& random, int number) {
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  return {number, between(1, 5), static_cast<Moment>(between(0, 3)), static_cast<Ending>(between(0, 2)),
          std::chrono::milliseconds(between(0, 30)), std::array{8, 40, 500}[static_cast<std::size_t>(between(0, 2))]};
}

std::vector<std::string> TextLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Every line of the documents a user could load to get the text back.
std::vector<std::string> RecoverableLines(const fs::path& folder) {
  std::vector<std::string> lines;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "NOTE" || name == "AS" || (name.starts_with("RESCUE") && name.size() == 8)) {
      const std::vector<std::string> more = TextLines(entry.path());
      lines.insert(lines.end(), more.begin(), more.end());
    }
  }
  return lines;
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag && a.c_cflag == b.c_cflag;
}

// One session; "" when it held, else what went wrong.
std::string RunSession(const Scenario& scenario, const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream(folder / "CUST.QZ", std::ios::binary)
      << CustomisedSettings({{8, std::to_string(scenario.autoSaveLimit)}, {11, "0"}});
  PtySession pty(Binary, folder, 100, 30);
  if (!pty.WaitForOutput("Proudly made in", 10s)) return "no start-up screen";
  pty.Type(" ");
  if (!pty.WaitForOutput("file=AS", 10s)) return "no editing screen";
  if (const auto modes = pty.Modes(); !modes || (modes->c_lflag & ICANON)) return "the terminal is not in raw mode";

  std::vector<std::string> shown;
  for (int line = 1; line <= scenario.lines; ++line) {
    const std::string text = "Session " + std::to_string(scenario.number) + " line " + std::to_string(line) + " kept";
    const std::size_t before = pty.Output().size();
    pty.Type(text + "\r");
    if (!pty.WaitForOutput(text, 10s, before)) return "line " + std::to_string(line) + " was never shown";
    shown.push_back(text);
  }
  switch (scenario.moment) {
    case Moment::Typing: pty.Type("half a li"); break;
    case Moment::Question: pty.Type(scenario.delay.count() % 2 ? F8 : std::string(F8) + "y"); break;
    case Moment::Save: pty.Type(std::string(F8) + "yNOTE\r"); break;
    case Moment::BetweenKeys: break;
  }
  std::this_thread::sleep_for(scenario.delay);
  switch (scenario.ending) {
    case Ending::HangUp: pty.Signal(SIGHUP); break;
    case Ending::Terminate: pty.Signal(SIGTERM); break;
    case Ending::TerminalClosed: pty.CloseTerminal(); break;
  }
  const std::optional<int> status = pty.Wait(20s);
  if (!status) return "the program did not end";
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return "the program ended with status " + std::to_string(*status);

  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".qb-")) return "a temporary file was left: " + entry.path().filename().string();
  const std::vector<std::string> kept = RecoverableLines(folder);
  for (const std::string& line : shown)
    if (std::find(kept.begin(), kept.end(), line) == kept.end()) return "\"" + line + "\" is in no saved, AutoSave or rescue pair";
  if (scenario.ending != Ending::TerminalClosed) {
    const std::optional<termios> modes = pty.Modes();
    if (!modes || !SameModes(*modes, pty.OriginalModes())) return "the terminal's modes were not put back";
    const std::string output = pty.Output();
    if (output.rfind("\x1b[?1049l") == std::string::npos || output.rfind("\x1b[?1049l") < output.rfind("\x1b[?1049h"))
      return "the terminal was left on the program's screen";
  }
  return "";
}

TEST(HangUp, AHundredSessionsEndedAtRandomMomentsKeepEveryLine) {
  if (!fs::exists(Binary)) GTEST_SKIP() << Binary << " is not built";
  std::random_device device;
  const fs::path root = fs::temp_directory_path() / ("quillbright-hangup-" + std::to_string(device()));
  std::mt19937 random(Seed);
  std::vector<Scenario> scenarios;
  for (int n = 1; n <= Sessions; ++n) scenarios.push_back(Draw(random, n));

  std::atomic<int> next = 0, held = 0;
  std::mutex reportMutex;
  std::vector<std::string> failures;
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t)
    workers.emplace_back([&] {
      for (int i; (i = next++) < Sessions;) {
        const Scenario& scenario = scenarios[static_cast<std::size_t>(i)];
        const std::string failure = RunSession(scenario, root / std::to_string(scenario.number));
        if (failure.empty()) {
          ++held;
          continue;
        }
        std::lock_guard lock(reportMutex);
        failures.push_back("session " + std::to_string(scenario.number) + " (moment " +
                           std::to_string(static_cast<int>(scenario.moment)) + ", ending " +
                           std::to_string(static_cast<int>(scenario.ending)) + ", " +
                           std::to_string(scenario.delay.count()) + " ms): " + failure);
      }
    });
  for (std::thread& worker : workers) worker.join();
  std::error_code ignored;
  fs::remove_all(root, ignored);
  std::cout << "hang-ups: " << held << " of " << Sessions << " sessions kept every line and left the terminal as found\n";
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  EXPECT_EQ(held, Sessions);
}

// A logout hangs up every editor at the same moment: editors in one folder, each with a line
// of its own, all get SIGHUP at once. Each keeps its line in a rescue pair of its own number and
// says that number.
TEST(HangUp, EditorsHungUpAtOnceInOneFolderEachKeepTheirTextUnderTheirOwnNumber) {
  if (!fs::exists(Binary)) GTEST_SKIP() << Binary << " is not built";
  constexpr int Rounds = 4, Editors = 3;
  std::random_device device;
  const fs::path root = fs::temp_directory_path() / ("quillbright-rescues-" + std::to_string(device()));
  for (int round = 1; round <= Rounds; ++round) {
    const fs::path folder = root / std::to_string(round);
    fs::create_directories(folder);
    std::ofstream(folder / "CUST.QZ", std::ios::binary) << CustomisedSettings({{11, "0"}});
    std::vector<std::unique_ptr<PtySession>> editors;
    for (int n = 1; n <= Editors; ++n) {
      editors.push_back(std::make_unique<PtySession>(Binary, folder, 100, 30));
      ASSERT_TRUE(editors.back()->WaitForOutput("Proudly made in", 10s));
      // The folder is the first editor's: each later one is asked, and goes on without AutoSave.
      if (n > 1) {
        ASSERT_TRUE(editors.back()->WaitForOutput("Go on without AutoSave", 10s));
      }
      editors.back()->Type(n > 1 ? "y" : " ");
      ASSERT_TRUE(editors.back()->WaitForOutput("file=AS", 10s));
      const std::string line = "Editor " + std::to_string(n) + " of round " + std::to_string(round);
      editors.back()->Type(line);
      ASSERT_TRUE(editors.back()->WaitForOutput(line, 10s));
    }
    for (const auto& editor : editors) editor->Signal(SIGHUP);
    std::set<std::string> said;
    for (int n = 1; n <= Editors; ++n) {
      PtySession& editor = *editors[static_cast<std::size_t>(n - 1)];
      ASSERT_TRUE(editor.Wait(20s));
      const std::string output = editor.Output();
      const std::size_t kept = output.find("kept as RESCUE");
      ASSERT_NE(kept, std::string::npos) << "editor " << n << " of round " << round;
      const std::string name = output.substr(kept + 8, 8);
      EXPECT_TRUE(said.insert(name).second) << name << " said twice in round " << round;
      const std::vector<std::string> lines = TextLines(folder / name);
      const std::string line = "Editor " + std::to_string(n) + " of round " + std::to_string(round);
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << name << " lacks \"" << line << "\"";
      EXPECT_TRUE(fs::exists(folder / (name + ".AT4"))) << name;
    }
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace

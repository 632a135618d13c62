// build/quillbright in a real xterm with its default resources, the mouse moved and clicked
// through the X server: a click puts the cursor where it was clicked, a drag marks a block,
// and the terminal is left as it was found, its mouse modes too, at a stop and at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/host_file.h"
#include "support/xterm_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";

// The file's bytes; nothing while it is not there.
std::string ReadFile(const fs::path& path) { return fs::exists(path) ? ReadHostFile(path) : ""; }

// Line n (from 1) of a text file of CR LF lines.
std::string LineOf(const std::string& text, int n) {
  std::istringstream lines(text);
  std::string line;
  for (int i = 0; i < n && std::getline(lines, line); ++i) {
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The shell asks the terminal how its mouse and Alt-key modes and its cursor stand (DA1 ends
// the answers) before the editor, while it is stopped, and after it. With job control the
// shell goes on when the editor stops, and `fg` brings it back. `editor` runs it.
constexpr const char* Script = R"(ulimit -c 0
set -m
report before
editor
report after-stop
fg
report after
)";

// The editor straight in the xterm, or in a tmux of its own in between (its mouse option off,
// so that it hands the reports on); there the stop is tmux's business, and is not tried.
constexpr const char* Direct = R"(editor() { (cd work && bash -c 'echo $$ > ../editor.pid; exec "$QUILLBRIGHT"'); }
)";
constexpr const char* ThroughTmux = R"(printf 'set -g mouse off\nset -g status off\n' > tmux.conf
editor() { tmux -S tmux.socket -f tmux.conf new-session -c work "exec '$QUILLBRIGHT'"; }
)";

class XtermMouse : public testing::TestWithParam<bool> {};

TEST_P(XtermMouse, AClickPutsTheCursorAndADragMarksInADefaultXtermLeftAsFound) {
  const bool throughTmux = GetParam();
  if (!XtermDriver::Available()) GTEST_SKIP() << "Xvfb, xterm or xdotool is not installed";
  if (!fs::exists(Binary)) GTEST_SKIP() << Binary << " is not built";
  if (throughTmux && std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  XtermDriver x;
  const fs::path folder = x.Folder(), work = folder / "work";
  fs::create_directory(work);
  std::ofstream(folder / "run.sh") << "cd '" << folder.string() << "'\nexport QUILLBRIGHT='" << Binary.string() << "'\n"
                                   << (throughTmux ? ThroughTmux : Direct) << TerminalReport << Script;
  ASSERT_TRUE(x.Start({"bash", (folder / "run.sh").string()})) << x.Log();

  // Past the start-up screen, a first save: once it is written, the editor has asked for the
  // mouse (it does before the start-up screen waits).
  const auto saved = [&](const char* name) { return WaitUntil([&] { return fs::exists(work / name); }); };
  ASSERT_TRUE(saved("AS")) << x.Log();
  ASSERT_TRUE(x.Keys({"Return", "F8", "y", "F", "I", "R", "S", "T", "Return"}));
  ASSERT_TRUE(saved("FIRST")) << x.Log();
  if (!throughTmux) {
    ASSERT_EQ(kill(std::stoi(ReadFile(folder / "editor.pid")), SIGTSTP), 0);
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "after-stop"); })) << x.Log();
  }

  ASSERT_TRUE(x.MouseAt(5, 10, {"click 1"})) << x.Log();
  ASSERT_TRUE(x.Keys({"x"}));
  // Held from row 2 to row 4: lines 2 to 4 marked, and Shift-F10 deletes them.
  ASSERT_TRUE(x.MouseAt(2, 1, {"mousedown 1"}) && x.MouseAt(3, 3, {}) && x.MouseAt(4, 3, {"mouseup 1"})) << x.Log();
  ASSERT_TRUE(x.Keys({"shift+F10", "y", "F8", "y", "N", "O", "T", "E", "Return"}));
  ASSERT_TRUE(saved("NOTE")) << x.Log();
  ASSERT_TRUE(x.Keys({"alt+F10", "y"}));
  ASSERT_TRUE(x.WaitForEnd()) << x.Log();

  const std::string note = ReadFile(work / "NOTE");
  EXPECT_EQ(LineOf(note, 2), "         x") << note;  // line 5 came up to line 2

  const std::string before = ReadFile(folder / "before");
  EXPECT_NE(before.find("1000;2$y"), std::string::npos) << before;  // xterm's default: no reports
  if (!throughTmux) {
    EXPECT_EQ(ReadFile(folder / "after-stop"), before);  // and back with the mouse, as the click showed
  }
  EXPECT_EQ(ReadFile(folder / "after"), before);
}

INSTANTIATE_TEST_SUITE_P(Xterm, XtermMouse, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ThroughTmux" : "Direct"; });

}  // namespace

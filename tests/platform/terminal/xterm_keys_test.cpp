// build/key_check in a real xterm with its default resources (which send Alt with a key as a
// character with the eighth bit set), keys pressed through the X server: the Alt keys must
// arrive as Alt keys, and the terminal must be left as it was found, after a normal end and
// after a crash alike; and so under tmux in that xterm, with the one line of tmux settings
// the documentation gives.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/host_file.h"
#include "support/xterm_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path KeyCheck = fs::path(QUILLBRIGHT_BINARY_DIR) / "key_check";

// The file's bytes; nothing while it is not there.
std::string ReadFile(const fs::path& path) { return fs::exists(path) ? ReadHostFile(path) : ""; }

// The shell in the xterm asks the terminal how it stands (the mouse and Alt-key modes, which
// key_check sets, and the cursor style; DA1 ends the answers) before key_check, after its
// normal end and after its crash.
constexpr const char* Script = R"(ulimit -c 0
report before
"$KEY_CHECK" --log first.log
report after-end
bash -c 'echo $$ > second.pid; exec "$KEY_CHECK" --log second.log'
report after-crash
read -r -n 1 -t 10
)";

TEST(XtermKeys, AltKeysArriveInADefaultXtermWhichIsLeftAsItWasFound) {
  if (!XtermDriver::Available()) GTEST_SKIP() << "Xvfb, xterm or xdotool is not installed";
  if (!fs::exists(KeyCheck)) GTEST_SKIP() << KeyCheck << " is not built";
  XtermDriver x;
  const fs::path folder = x.Folder();
  std::ofstream(folder / "run.sh") << "cd '" << folder.string() << "'\nexport KEY_CHECK='" << KeyCheck.string() << "'\n" << TerminalReport << Script;
  ASSERT_TRUE(x.Start({"bash", (folder / "run.sh").string()})) << x.Log();

  // A plain key first: once it is logged, the terminal's answers before it have been read too.
  const auto logged = [&](const char* log, const std::string& lines) {
    return WaitUntil([&] { return ReadFile(folder / log) == lines; });
  };
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "first.log"); })) << x.Log();
  ASSERT_TRUE(x.Keys({"x"}));
  ASSERT_TRUE(logged("first.log", "x\n")) << ReadFile(folder / "first.log") << x.Log();
  EXPECT_EQ(x.Title(), "Quillbright key check");
  ASSERT_TRUE(x.Keys({"alt+a", "alt+1", "alt+minus"}));
  EXPECT_TRUE(logged("first.log", "x\nAlt-A\nAlt-1\nAlt-minus\n")) << ReadFile(folder / "first.log");
  ASSERT_TRUE(x.Keys({"alt+F10"}));

  ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "second.log"); })) << x.Log();
  ASSERT_TRUE(x.Keys({"y"}));
  ASSERT_TRUE(logged("second.log", "y\n")) << ReadFile(folder / "second.log");
  const int pid = std::stoi(ReadFile(folder / "second.pid"));
  ASSERT_EQ(kill(pid, SIGSEGV), 0);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "after-crash"); })) << x.Log();
  // The title stack gives the xterm its own title back, even after a crash.
  EXPECT_TRUE(WaitUntil([&] { const std::string title = x.Title(); return !title.empty() && title != "Quillbright key check"; }))
      << x.Title();
  ASSERT_TRUE(x.Keys({"q"}));
  ASSERT_TRUE(x.WaitForEnd()) << x.Log();

  const std::string before = ReadFile(folder / "before");
  // xterm's defaults: both modes reset, a steady block cursor.
  EXPECT_NE(before.find("1036;2$y"), std::string::npos) << before;
  EXPECT_NE(before.find("$r2 q"), std::string::npos) << before;
  EXPECT_EQ(ReadFile(folder / "after-end"), before);
  EXPECT_EQ(ReadFile(folder / "after-crash"), before);
}

// Under tmux the Alt-key request reaches xterm through tmux's pass-through, which
// `allow-passthrough on` opens; the keys tmux passes on are read as xterm's.
TEST(XtermKeys, AltAndFunctionKeysArriveUnderTmuxInADefaultXterm) {
  if (!XtermDriver::Available()) GTEST_SKIP() << "Xvfb, xterm or xdotool is not installed";
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  if (!fs::exists(KeyCheck)) GTEST_SKIP() << KeyCheck << " is not built";
  XtermDriver x;
  const fs::path folder = x.Folder();
  std::ofstream(folder / "tmux.conf") << "set -g allow-passthrough on\nset -g default-terminal tmux-256color\n";
  std::ofstream(folder / "run.sh") << "cd '" << folder.string() << "'\nunset TMUX\nexec tmux -S '" << (folder / "tmux.sock").string()
                                   << "' -f tmux.conf new-session '" << KeyCheck.string() << " --log tmux.log'\n";
  ASSERT_TRUE(x.Start({"bash", (folder / "run.sh").string()})) << x.Log();
  const auto logged = [&](const std::string& lines) { return WaitUntil([&] { return ReadFile(folder / "tmux.log") == lines; }); };
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "tmux.log"); })) << x.Log();
  // The first key makes the program ask once more, once tmux has drawn its new session.
  ASSERT_TRUE(x.Keys({"x"}));
  ASSERT_TRUE(logged("x\n")) << ReadFile(folder / "tmux.log") << x.Log();
  ASSERT_TRUE(x.Keys({"y"}));
  ASSERT_TRUE(logged("x\ny\n")) << ReadFile(folder / "tmux.log") << x.Log();
  ASSERT_TRUE(x.Keys({"alt+a", "alt+1", "alt+minus", "alt+equal", "Escape", "alt+F6", "Delete", "ctrl+End", "F9"}));
  EXPECT_TRUE(logged("x\ny\nAlt-A\nAlt-1\nAlt-minus\nAlt-equals\nEsc\nAlt-F6\nDel\nCtrl-End\nF9\n")) << ReadFile(folder / "tmux.log");
  ASSERT_TRUE(x.Keys({"alt+F10"}));
  EXPECT_TRUE(x.WaitForEnd()) << x.Log();
}

}  // namespace

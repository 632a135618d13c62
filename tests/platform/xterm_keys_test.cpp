// build/key_check in a real xterm with its default resources (which send Alt with a key as a
// character with the eighth bit set), keys pressed through the X server: the Alt keys must
// arrive as Alt keys, and the terminal must be left as it was found, after a normal end and
// after a crash alike.
#include <gtest/gtest.h>

#include <csignal>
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
  ASSERT_TRUE(x.Keys({"alt+a", "alt+1", "alt+minus"}));
  EXPECT_TRUE(logged("first.log", "x\nAlt-A\nAlt-1\nAlt-minus\n")) << ReadFile(folder / "first.log");
  ASSERT_TRUE(x.Keys({"alt+F10"}));

  ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / "second.log"); })) << x.Log();
  ASSERT_TRUE(x.Keys({"y"}));
  ASSERT_TRUE(logged("second.log", "y\n")) << ReadFile(folder / "second.log");
  const int pid = std::stoi(ReadFile(folder / "second.pid"));
  ASSERT_EQ(kill(pid, SIGSEGV), 0);
  ASSERT_TRUE(x.WaitForEnd()) << x.Log();

  const std::string before = ReadFile(folder / "before");
  // xterm's defaults: both modes reset, a steady block cursor.
  EXPECT_NE(before.find("1036;2$y"), std::string::npos) << before;
  EXPECT_NE(before.find("$r2 q"), std::string::npos) << before;
  EXPECT_EQ(ReadFile(folder / "after-end"), before);
  EXPECT_EQ(ReadFile(folder / "after-crash"), before);
}

}  // namespace

// Every key of the key table, sent by tmux to build/key_check in a pane of its own, once as
// tmux sends the key itself and once as its Ctrl-] code, under the TERM values tmux sessions
// run with: the key tester must show the name the editor would get.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/tmux_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path KeyCheck = fs::path(QUILLBRIGHT_BINARY_DIR) / "key_check";

// The rows where key_check shows the last key's name and how many keys have come.
constexpr int KeyRow = 3, CountRow = 5;

struct KeyCase {
  const char* tmuxKeys;  // as send-keys takes them
  const char* name;      // as key_check shows it
};

constexpr KeyCase Table[] = {
    // The one-character keys.
    {"Enter", "Enter"}, {"Escape", "Esc"}, {"BSpace", "Backspace"}, {"Tab", "Tab"}, {"C-c", "Ctrl-C"},
    {"C-l", "Ctrl-L"}, {"x", "x"}, {"Q", "Q"}, {"7", "7"}, {"Space", "Space"}, {"é", "é"},
    // The extended keys, as tmux sends them.
    {"F1", "F1"}, {"F2", "F2"}, {"F3", "F3"}, {"F4", "F4"}, {"F5", "F5"},
    {"F6", "F6"}, {"F7", "F7"}, {"F8", "F8"}, {"F9", "F9"}, {"F10", "F10"},
    {"S-F1", "Shift-F1"}, {"S-F2", "Shift-F2"}, {"S-F3", "Shift-F3"}, {"S-F4", "Shift-F4"}, {"S-F5", "Shift-F5"},
    {"S-F6", "Shift-F6"}, {"S-F7", "Shift-F7"}, {"S-F8", "Shift-F8"}, {"S-F9", "Shift-F9"}, {"S-F10", "Shift-F10"},
    {"C-F1", "Ctrl-F1"}, {"C-F2", "Ctrl-F2"}, {"C-F3", "Ctrl-F3"}, {"C-F4", "Ctrl-F4"}, {"C-F5", "Ctrl-F5"},
    {"C-F6", "Ctrl-F6"}, {"C-F7", "Ctrl-F7"}, {"C-F8", "Ctrl-F8"}, {"C-F9", "Ctrl-F9"}, {"C-F10", "Ctrl-F10"},
    {"M-F1", "Alt-F1"}, {"M-F2", "Alt-F2"}, {"M-F3", "Alt-F3"}, {"M-F4", "Alt-F4"}, {"M-F5", "Alt-F5"},
    {"M-F6", "Alt-F6"}, {"M-F7", "Alt-F7"}, {"M-F8", "Alt-F8"}, {"M-F9", "Alt-F9"},
    {"Up", "Up"}, {"Down", "Down"}, {"Left", "Left"}, {"Right", "Right"}, {"Home", "Home"}, {"End", "End"},
    {"PPage", "PgUp"}, {"NPage", "PgDn"}, {"IC", "Ins"}, {"DC", "Del"},
    {"C-Left", "Ctrl-Left"}, {"C-Right", "Ctrl-Right"}, {"C-Home", "Ctrl-Home"}, {"C-End", "Ctrl-End"},
    {"C-PPage", "Ctrl-PgUp"}, {"C-NPage", "Ctrl-PgDn"},
    {"M-1", "Alt-1"}, {"M-2", "Alt-2"}, {"M-3", "Alt-3"}, {"M-4", "Alt-4"}, {"M-5", "Alt-5"},
    {"M-6", "Alt-6"}, {"M-7", "Alt-7"}, {"M-8", "Alt-8"}, {"M-9", "Alt-9"}, {"M-0", "Alt-0"},
    {"M--", "Alt-minus"}, {"M-=", "Alt-equals"},
    {"M-c", "Alt-C"}, {"M-f", "Alt-F"}, {"M-d", "Alt-D"}, {"M-i", "Alt-I"}, {"M-t", "Alt-T"}, {"M-s", "Alt-S"},
    {"M-q", "Alt-Q"}, {"M-x", "Alt-X"}, {"M-a", "Alt-A"}, {"M-m", "Alt-M"}, {"M-b", "Alt-B"}, {"M-u", "Alt-U"},
    {"M-g", "Alt-G"}, {"M-p", "Alt-P"}, {"M-o", "Alt-O"}, {"M-r", "Alt-R"}, {"M-w", "Alt-W"},
    // The same keys by their Ctrl-] codes; the plain cursor and editing keys have none, as no
    // desktop keeps them.
    {"C-] 1", "F1"}, {"C-] 2", "F2"}, {"C-] 3", "F3"}, {"C-] 4", "F4"}, {"C-] 5", "F5"},
    {"C-] 6", "F6"}, {"C-] 7", "F7"}, {"C-] 8", "F8"}, {"C-] 9", "F9"}, {"C-] 0", "F10"},
    {"C-] s 1", "Shift-F1"}, {"C-] s 2", "Shift-F2"}, {"C-] s 3", "Shift-F3"}, {"C-] s 4", "Shift-F4"},
    {"C-] s 5", "Shift-F5"}, {"C-] s 6", "Shift-F6"}, {"C-] s 7", "Shift-F7"}, {"C-] s 8", "Shift-F8"},
    {"C-] s 9", "Shift-F9"}, {"C-] s 0", "Shift-F10"},
    {"C-] c 1", "Ctrl-F1"}, {"C-] c 2", "Ctrl-F2"}, {"C-] c 3", "Ctrl-F3"}, {"C-] c 4", "Ctrl-F4"},
    {"C-] c 5", "Ctrl-F5"}, {"C-] c 6", "Ctrl-F6"}, {"C-] c 7", "Ctrl-F7"}, {"C-] c 8", "Ctrl-F8"},
    {"C-] c 9", "Ctrl-F9"}, {"C-] c 0", "Ctrl-F10"},
    {"C-] a 1", "Alt-F1"}, {"C-] a 2", "Alt-F2"}, {"C-] a 3", "Alt-F3"}, {"C-] a 4", "Alt-F4"},
    {"C-] a 5", "Alt-F5"}, {"C-] a 6", "Alt-F6"}, {"C-] a 7", "Alt-F7"}, {"C-] a 8", "Alt-F8"},
    {"C-] a 9", "Alt-F9"},
    {"C-] ^ Left", "Ctrl-Left"}, {"C-] ^ Right", "Ctrl-Right"}, {"C-] ^ Home", "Ctrl-Home"},
    {"C-] ^ End", "Ctrl-End"}, {"C-] ^ PPage", "Ctrl-PgUp"}, {"C-] ^ NPage", "Ctrl-PgDn"},
    {"C-] m 1", "Alt-1"}, {"C-] m 2", "Alt-2"}, {"C-] m 3", "Alt-3"}, {"C-] m 4", "Alt-4"}, {"C-] m 5", "Alt-5"},
    {"C-] m 6", "Alt-6"}, {"C-] m 7", "Alt-7"}, {"C-] m 8", "Alt-8"}, {"C-] m 9", "Alt-9"}, {"C-] m 0", "Alt-0"},
    {"C-] m -", "Alt-minus"}, {"C-] m =", "Alt-equals"},
    {"C-] m c", "Alt-C"}, {"C-] m f", "Alt-F"}, {"C-] m d", "Alt-D"}, {"C-] m i", "Alt-I"}, {"C-] m t", "Alt-T"},
    {"C-] m s", "Alt-S"}, {"C-] m q", "Alt-Q"}, {"C-] m x", "Alt-X"}, {"C-] m a", "Alt-A"}, {"C-] m m", "Alt-M"},
    {"C-] m b", "Alt-B"}, {"C-] m u", "Alt-U"}, {"C-] m g", "Alt-G"}, {"C-] m p", "Alt-P"}, {"C-] m o", "Alt-O"},
    {"C-] m r", "Alt-R"}, {"C-] m w", "Alt-W"},
    {"C-] C-]", "\xe2\x86\x94"},  // the character Ctrl-] itself, shown as code page 437's glyph for 29
};

std::string WithoutTrailingBlanks(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

std::string RowOf(const std::vector<std::string>& rows, int n) {
  return n <= static_cast<int>(rows.size()) ? WithoutTrailingBlanks(rows[static_cast<std::size_t>(n - 1)]) : "";
}

// The count key_check shows, 0 before the first key.
int ShownCount(const std::vector<std::string>& rows) {
  const std::string row = RowOf(rows, CountRow);
  return row.starts_with("keys: ") ? std::stoi(row.substr(6)) : 0;
}

class TmuxKeys : public testing::TestWithParam<std::string> {};

// Alt-F10 ends the tester, so it comes last, and twice: key_check runs twice in the pane, the
// first ended by the key itself, the second by its Ctrl-] code.
TEST_P(TmuxKeys, EveryKeyShowsItsNameByItselfAndByItsCtrlBracketCode) {
  if (!TmuxDriver::Available()) GTEST_SKIP() << "tmux is not installed";
  if (!fs::exists(KeyCheck)) GTEST_SKIP() << KeyCheck << " is not built";
  const std::string term = GetParam();
  TmuxDriver tmux;
  const std::string program = "'" + KeyCheck.string() + "'\n";
  std::ofstream(tmux.Folder() / "run.sh") << program << "echo \"first EXIT=$?\"\n"
                                          << program << "echo \"second EXIT=$? TERM=$TERM\"\n"
                                          << "exec sleep 600\n";
  // tmux 3.3a sends xterm's forms of the modified keys (CSI 1;2P for Shift-F1) with xterm-keys
  // on, whatever TERM its panes have; extended-keys changes nothing for a program that does not
  // ask for them, and key_check does not.
  tmux.Start("sh " + (tmux.Folder() / "run.sh").string(), tmux.Folder(),
             {"set -g default-terminal " + term, "set -g xterm-keys on"});
  ASSERT_TRUE(tmux.WaitForRow(KeyRow, "key: (none yet)")) << tmux.Dump();

  std::vector<std::string> rows;
  int count = 0;
  for (const KeyCase& c : Table) {
    tmux.Keys(c.tmuxKeys);
    const std::string wanted = std::string("key: ") + c.name;
    const bool shown = tmux.WaitFor([&] {
      rows = tmux.Rows();
      return ShownCount(rows) == count + 1 && RowOf(rows, KeyRow) == wanted;
    }, 2ms);
    EXPECT_TRUE(shown) << "tmux key " << c.tmuxKeys << ", expected " << wanted << ":\n" << tmux.Dump();
    if (!shown) {
      ASSERT_TRUE(tmux.ProgramPid()) << "key_check has ended";
    }
    count = ShownCount(rows);  // after a miss, the next key is counted from what came
  }

  tmux.Keys("M-F10");
  ASSERT_TRUE(tmux.WaitForRow(KeyRow, "key: (none yet)")) << "Alt-F10 did not end the first run:\n" << tmux.Dump();
  tmux.Keys("C-] a 0");
  EXPECT_TRUE(tmux.WaitForText("second EXIT=0 TERM=" + term)) << tmux.Dump();
  EXPECT_TRUE(tmux.WaitForText("first EXIT=0")) << tmux.Dump();
}

INSTANTIATE_TEST_SUITE_P(Terms, TmuxKeys, testing::Values("screen-256color", "xterm-256color"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

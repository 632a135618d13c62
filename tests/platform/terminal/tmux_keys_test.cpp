// Every key of the key table, taken from the table itself, sent by tmux to build/key_check in a pane of its own, once as
// tmux sends the key itself and once as its Ctrl-] code, under the TERM values tmux sessions
// run with: the key tester must show the name the editor would get.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/key_table.h"
#include "frame/key_names.h"
#include "support/tmux_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path KeyCheck = fs::path(QUILLBRIGHT_BINARY_DIR) / "key_check";

// The rows where key_check shows the last key's name and how many keys have come.
constexpr int KeyRow = 3, CountRow = 5;

struct KeyCase {
  std::string tmuxKeys;  // as send-keys takes them
  std::string name;      // as key_check shows it
};

// tmux's names of the keys that it does not call as the keyboard does.
const std::map<std::string, std::string> TmuxNames = {
    {"Esc", "Escape"}, {"Backspace", "BSpace"}, {"PgUp", "PPage"}, {"PgDn", "NPage"},
    {"Ins", "IC"},     {"Del", "DC"},           {"minus", "-"},    {"equals", "="}};

std::string TmuxName(const std::string& name) { return TmuxNames.count(name) ? TmuxNames.at(name) : name; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "Shift-F3" -> "S-F3", "Alt-C" -> "M-c", "Ctrl-PgUp" -> "C-PPage", "Ctrl-C" -> "C-c".
std::string TmuxKeysOf(const std::string& name) {
  for (const auto& [prefix, tmuxPrefix] : {std::pair{"Shift-", "S-"}, {"Ctrl-", "C-"}, {"Alt-", "M-"}}) {
    if (!name.starts_with(prefix)) continue;
    const std::string rest = name.substr(std::string(prefix).size());
    return tmuxPrefix + (rest.size() == 1 ? Lower(rest) : TmuxName(rest));
  }
  return TmuxName(name);
}

// The Ctrl-] code of a key, or "" for the keys that have none (the plain cursor keys).
std::string BracketCodeOf(const std::string& name) {
  const auto digitOf = [](const std::string& fn) { return fn == "F10" ? std::string("0") : fn.substr(1); };
  if (name.size() >= 2 && name[0] == 'F') return "C-] " + digitOf(name);
  for (const auto& [prefix, code] : {std::pair{"Shift-F", "s"}, {"Ctrl-F", "c"}, {"Alt-F", "a"}}) {
    const std::string p = prefix;
    if (name.starts_with(p) && name.size() > p.size() && std::isdigit(static_cast<unsigned char>(name[p.size()])))
      return std::string("C-] ") + code + " " + digitOf(name.substr(p.size() - 1));
  }
  if (name.starts_with("Ctrl-")) return "C-] ^ " + TmuxName(name.substr(5));
  if (name.starts_with("Alt-")) return "C-] m " + (name.size() == 5 ? Lower(name.substr(4)) : TmuxName(name.substr(4)));
  return "";
}

// Every key of the key table (Alt-F10, which ends the tester, comes at the end by itself),
// first as tmux sends it, then by its Ctrl-] code, and a few characters typed as text.
std::vector<KeyCase> AllKeys() {
  std::vector<KeyCase> plain = {{"x", "x"}, {"Q", "Q"}, {"7", "7"}, {"Space", "Space"}, {"\xc3\xa9", "\xc3\xa9"}};
  std::vector<KeyCase> coded;
  const Key quit = Key::Extended(ScanCodes::AltF1 + 9);
  for (const KeyCommand& row : KeyTable())
    for (Key key : row.keys) {
      const std::string name = KeyName(key);
      // Bytes 10 and 26 are no keys of tmux, and a paste is no key at all.
      if (key == quit || key == Key::Extended(ScanCodes::Paste) || (!key.IsExtended() && name.size() == 1)) continue;
      plain.push_back({TmuxKeysOf(name), name});
      if (const std::string code = key.IsExtended() ? BracketCodeOf(name) : ""; !code.empty()) coded.push_back({code, name});
    }
  coded.push_back({"C-] C-]", "\xe2\x86\x94"});  // the character Ctrl-] itself, shown as code page 437's glyph for 29
  plain.insert(plain.end(), coded.begin(), coded.end());
  return plain;
}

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
  for (const KeyCase& c : AllKeys()) {
    tmux.Keys(c.tmuxKeys);
    const std::string wanted = "key: " + c.name;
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

/*
 * Feeds keys one at a time to a PrefixKeys and checks the keys and beeps that come out. Press
 * gathers both over a whole sequence, so a test can set a code against its result as plain lists.
 * A started code is held inside the PrefixKeys from one Take to the next, so each test, and each
 * code in the table of unknown ones, begins with a new object.
 */
#include "platform/terminal/prefix_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/key_names.h"

namespace {

const Key CtrlBracket = Key::Character(PrefixKeys::Prefix);

// An unknown name fails the test but does not stop it: a default Key takes its place, so the
// optional is not read while empty.
Key Named(std::string_view name) {
  const auto key = KeyByName(name);
  if (!key) ADD_FAILURE() << "no key named " << name;
  return key.value_or(Key{});
}

struct Typed {
  std::vector<Key> keys;
  int beeps = 0;
};

// The prefix comes by reference and keeps its state, so the caller can still ask it whether a code
// is pending after the last key.
Typed Press(PrefixKeys& prefix, const std::vector<Key>& keys) {
  Typed typed;
  for (Key key : keys) {
    const PrefixKeys::Outcome outcome = prefix.Take(key);
    if (outcome.key) typed.keys.push_back(*outcome.key);
    typed.beeps += outcome.beep;
  }
  return typed;
}

struct PrefixCase {
  std::vector<std::string> after;  // the key names after Ctrl-]
  std::string gives;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
  *os << "Ctrl-]";
  for (const std::string& name : c.after) *os << " " << name;
}

class SecondWayIn : public testing::TestWithParam<PrefixCase> {};

// The list must hold exactly one key, so no part of the code may leak out: s and 0 after the
// prefix are three Takes that give Shift-F10 alone.
TEST_P(SecondWayIn, GivesTheKey) {
  PrefixKeys prefix;
  std::vector<Key> keys{CtrlBracket};
  for (const std::string& name : GetParam().after) keys.push_back(Named(name));
  const Typed typed = Press(prefix, keys);
  EXPECT_EQ(typed.keys, std::vector{Named(GetParam().gives)});
  EXPECT_EQ(typed.beeps, 0);
  EXPECT_FALSE(prefix.Pending());
}

// A digit stands for a function key, 0 for F10, except after m, where it stays the character: a
// then 0 is Alt-F10, m then 0 is Alt-0.
INSTANTIATE_TEST_SUITE_P(DesktopKeys, SecondWayIn, testing::Values(
    PrefixCase{{"1"}, "F1"}, PrefixCase{{"0"}, "F10"}, PrefixCase{{"s", "0"}, "Shift-F10"},
    PrefixCase{{"S", "1"}, "Shift-F1"}, PrefixCase{{"c", "5"}, "Ctrl-F5"}, PrefixCase{{"a", "4"}, "Alt-F4"},
    PrefixCase{{"a", "0"}, "Alt-F10"}, PrefixCase{{"m", "x"}, "Alt-X"}, PrefixCase{{"m", "Q"}, "Alt-Q"},
    PrefixCase{{"m", "1"}, "Alt-1"}, PrefixCase{{"m", "0"}, "Alt-0"}, PrefixCase{{"m", "-"}, "Alt-minus"},
    PrefixCase{{"m", "="}, "Alt-equals"}, PrefixCase{{"^", "Left"}, "Ctrl-Left"},
    PrefixCase{{"^", "Right"}, "Ctrl-Right"}, PrefixCase{{"^", "End"}, "Ctrl-End"},
    PrefixCase{{"^", "Home"}, "Ctrl-Home"}, PrefixCase{{"^", "PgUp"}, "Ctrl-PgUp"},
    PrefixCase{{"^", "PgDn"}, "Ctrl-PgDn"}));

TEST(PrefixKeys, OtherKeysPassStraightThrough) {
  PrefixKeys prefix;
  EXPECT_EQ(Press(prefix, {Named("a"), Named("F3"), Named("1")}).keys, (std::vector{Named("a"), Named("F3"), Named("1")}));
}

TEST(PrefixKeys, TwiceGivesTheCharacterItself) {
  PrefixKeys prefix;
  EXPECT_EQ(Press(prefix, {CtrlBracket, CtrlBracket, Named("x")}).keys, (std::vector{CtrlBracket, Named("x")}));
}

// A code may fail on its first key (z) or its second (s, then x). Either way there is one beep,
// and the q that follows must come through as typed.
TEST(PrefixKeys, UnknownCodeBeepsAndTheNextKeyIsItsOwn) {
  for (const std::vector<Key>& code : {std::vector{Named("z")}, {Named("F1")}, {Named("s"), Named("x")},
                                       {Named("m"), Named("F2")}, {Named("m"), Named(";")}, {Named("^"), Named("a")}}) {
    PrefixKeys prefix;
    std::vector<Key> keys{CtrlBracket};
    keys.insert(keys.end(), code.begin(), code.end());
    keys.push_back(Named("q"));
    const Typed typed = Press(prefix, keys);
    EXPECT_EQ(typed.beeps, 1) << KeyName(code.back());
    EXPECT_EQ(typed.keys, std::vector{Named("q")}) << KeyName(code.back());
  }
}

TEST(PrefixKeys, EscGivesUpQuietly) {
  PrefixKeys prefix;
  const Typed typed = Press(prefix, {CtrlBracket, Named("a"), Named("Esc"), Named("b")});
  EXPECT_EQ(typed.beeps, 0);
  EXPECT_EQ(typed.keys, std::vector{Named("b")});
}

TEST(PrefixKeys, NoticeNamesWhatIsPendingWhileItIs) {
  PrefixKeys prefix;
  EXPECT_EQ(prefix.Notice(), "");
  std::string previous;
  // Starting from an empty `previous`, this also checks that the first notice is not empty, and
  // that the second differs once c has narrowed the choice.
  for (Key key : {CtrlBracket, Named("c")}) {
    prefix.Take(key);
    EXPECT_TRUE(prefix.Pending());
    EXPECT_TRUE(prefix.Notice().starts_with("Ctrl-]"));
    EXPECT_LE(prefix.Notice().size(), 79u);
    EXPECT_NE(prefix.Notice(), previous);
    previous = prefix.Notice();
  }
  prefix.Take(Named("2"));
  EXPECT_FALSE(prefix.Pending());
}

}  // namespace

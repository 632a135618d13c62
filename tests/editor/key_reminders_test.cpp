/*
 * Checks which key a click on a row of reminders stands for. ColumnOf turns the clicked text of a
 * case into a column counted from 1, ReminderKeyAt looks up the key there, and KeyName gives the
 * name to compare, with an empty string for no key.
 */
#include "editor/key_reminders.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/key_names.h"

namespace {

struct ReminderCase {
  std::string row;
  std::string clicked;  // the text clicked on: its first character, or after a '|' in it
  std::string key;      // the key it presses; empty for none
};

// The column of the clicked text: where its '|' stands, else where it begins.
int ColumnOf(const ReminderCase& c) {
  std::string clicked = c.clicked;
  const std::size_t bar = clicked.find('|');
  if (bar != std::string::npos) clicked.erase(bar, 1);
  // Finds the first match, so the clicked text must be long enough to be unique up to there. In
  // Plain, "mark e|nd" is found at offset 18 with its bar at 6, which gives column 25, the n.
  const std::size_t at = c.row.find(clicked);
  EXPECT_NE(at, std::string::npos) << c.clicked;
  return static_cast<int>(at + (bar == std::string::npos ? 0 : bar)) + 1;
}

const std::string Plain = "F1 mark start  F2 mark end  F3 open line  F4 delete line  F5 print  F6 load";
const std::string Second = "F7 find  F8 save  F9 more keys  F10 help  Ins insert  Alt-0 go to  Alt-F10 end";
const std::string Shifted = "Shift+ F1 files  F2 info  F3 centre  F4 keep line  F5 put line  F6 line to top";
const std::string Ctrl = "Ctrl+ F1-F5 DO PHONE CAL BUY CHECK F6 resume F7 arc F8 sarc F9 rename F10 kill";
const std::string Alt = "Alt+ 1-4,6,7 colour  5 bright  8 blink  9 line/char  C screen  P cols  = all";

// A space inside a reminder belongs to its key, but the gap between two gives none. After F1-F5
// the words stand for the keys in order, so PHONE is Ctrl-F2; the dash itself and the colour
// shared by several digits give nothing.
TEST(KeyReminders, AClickedColumnGivesTheKeyOfItsReminder) {
  for (const ReminderCase& c : std::initializer_list<ReminderCase>{
           {Plain, "F1 mark", "F1"}, {Plain, "mark e|nd", "F2"}, {Plain, "open| line", "F3"}, {Plain, "line | F4", ""},
           {Plain, "load", "F6"}, {Second, "F10 help", "F10"}, {Second, "insert", "Ins"}, {Second, "go to", "Alt-0"},
           {Second, "Alt-F10", "Alt-F10"}, {Shifted, "Shift+", ""}, {Shifted, "F1 files", "Shift-F1"},
           {Shifted, "to top", "Shift-F6"}, {Ctrl, "F1-", "Ctrl-F1"}, {Ctrl, "F1|-F5", ""}, {Ctrl, "F5 DO", "Ctrl-F5"},
           {Ctrl, "PHONE", "Ctrl-F2"}, {Ctrl, "CHECK", "Ctrl-F5"}, {Ctrl, "kill", "Ctrl-F10"}, {Alt, "1-4", "Alt-1"},
           {Alt, "4,6", "Alt-4"}, {Alt, "7 colour", "Alt-7"}, {Alt, "colour", ""}, {Alt, "bright", "Alt-5"},
           {Alt, "line/char", "Alt-9"}, {Alt, "C screen", "Alt-C"}, {Alt, "all", "Alt-equals"},
           {"Alt-F3 sort", "sort", "Alt-F3"}, {"some words F2", "some", ""}, {"", "", ""}}) {
    const std::optional<Key> key = ReminderKeyAt(c.row, ColumnOf(c));
    EXPECT_EQ(key ? KeyName(*key) : "", c.key) << c.clicked;
  }
}

TEST(KeyReminders, ColumnsOffTheTextGiveNothing) {
  // Plain is 75 characters long, so 80 and 200 lie past its end.
  for (int col : {0, -3, 80, 200}) EXPECT_FALSE(ReminderKeyAt(Plain, col)) << col;
}

}  // namespace

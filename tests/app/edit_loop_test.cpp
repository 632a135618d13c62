/*
 * Feeds keys to an editor running in memory and checks the cursor, screen, document, beeps and
 * saved files they lead to. The tests act through the session `s`: Type and Press send keys,
 * `s.ed` holds the document and editor state, and `s.console` and `s.disk` stand for the hardware.
 * Rows, columns and document lines count from 1, and the line under the cursor is TopOffset plus
 * the cursor row. Settings have to be given before Boot, so tests that need their own use a plain
 * Session instead of a booted fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>


#include "support/editor_test.h"

using EditLoop = BootedEditor;

// Five characters leave the cursor in column 6, so one Backspace gives 5 and the text stays whole.
TEST_F(EditLoop, BackspaceMovesLeftWithoutErasing) {
  s.Type("hello");
  s.Press({"Backspace"});
  EXPECT_EQ(s.CursorCol(), 5);
  EXPECT_EQ(s.ed.TextLines(1), "hello");
  s.Press({"Esc", "Backspace"});
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST_F(EditLoop, EnterMovesDownButNeverAddsLines) {
  s.Type("ab");
  s.Press({"Enter"});
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.CursorCol(), 1);
  for (int i = 0; i < 25; ++i) s.Press({"Enter"});
  // Past the last row the page moves on a line at a time, the cursor stays on row 21.
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.ed.TopOffset, 6);
  EXPECT_EQ(s.ed.TextLines(1), "ab");
  EXPECT_EQ(s.ed.TextLines(2), " ");
}

TEST_F(EditLoop, EndGoesPastTheTextOrToColumn80) {
  s.SetLine(1, std::string(80, 'x'), Uniform(7));
  // A full line has no column 81 to go to, so End stops on its last character.
  s.Press({"End"});
  EXPECT_EQ(s.CursorCol(), 80);
  s.Press({"Down", "End"});  // line 2 is a blank line: one space
  EXPECT_EQ(s.CursorCol(), 2);
}

TEST_F(EditLoop, ArrowKeysStayInsideThePage) {
  s.Press({"Up", "Left"});
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
  // Unlike Enter, Down stops at row 21 without moving the page on, hence TopOffset 0 after 30
  // presses.
  for (int i = 0; i < 30; ++i) s.Press({"Down", "Right", "Right", "Right"});
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.CursorCol(), 80);
  EXPECT_EQ(s.ed.TopOffset, 0);
}

TEST_F(EditLoop, StatusRowFollowsTheCursor) {
  for (int i = 0; i < 6; ++i) s.Press({"Down"});
  // The line number fills four columns and the cursor column the next five, both right-aligned.
  EXPECT_EQ(s.Text(24, 1, 10), "   7    1 ");
  EXPECT_EQ(s.Colour(24, 4), 15);
  EXPECT_EQ(s.Text(24, 40, 8), "12:34:56");
}

TEST_F(EditLoop, BookmarkBringsItsLineBackToTheTop) {
  s.Press({"PgDn"});
  for (int i = 0; i < 18; ++i) s.Press({"Down"});  // line 40
  s.Press({"Alt-minus"});
  EXPECT_EQ(s.ed.Bookmark, 39);
  s.Press({"Ctrl-PgUp", "Ctrl-Home"});
  EXPECT_EQ(s.ed.TopOffset, 39);
  EXPECT_EQ(s.Text(24, 1, 5), "  40 ");
}

TEST_F(EditLoop, KeysWithoutACommandBeep) {
  for (const char* key : {"Alt-Z", "Alt-J", "Alt-E", "Alt-Y"}) {
    // Counted afresh for each key, so that a silent key cannot hide behind one that beeps twice.
    const int before = s.console.Beeps();
    s.Press({key});
    EXPECT_EQ(s.console.Beeps(), before + 1) << key;
  }
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(s.ed.TextLines(1), " ");
}

TEST_F(EditLoop, CtrlLIsIgnoredSilently) {
  const int before = s.console.Beeps();
  s.Press({"Ctrl-L"});
  EXPECT_EQ(s.console.Beeps(), before);
  EXPECT_EQ(s.ed.TextLines(1), " ");
}

TEST_F(EditLoop, LineFeedAndEndOfFileBytesAreNotTyped) {
  s.Type("a\n\x1a");
  EXPECT_EQ(s.ed.TextLines(1), "a");
  EXPECT_EQ(s.CursorCol(), 2);
}

TEST_F(EditLoop, AltF8StoresTheCharacterAndAltF9TypesIt) {
  s.Type("xyz");
  s.Press({"Home", "Alt-F8", "End", "Alt-F9"});
  EXPECT_EQ(s.ed.TextLines(1), "xyzx");
  // Three typed characters and the one from Alt-F9 count towards the AutoSave; the cursor keys do
  // not.
  EXPECT_EQ(s.ed.AutoSaveCount, 4);
}

TEST_F(EditLoop, AltF9TypesTheStoredCharacterFromStartUp) {
  s.Press({"Alt-F9"});
  EXPECT_EQ(s.ed.TextLines(1), std::string(1, static_cast<char>(177)));
}

TEST_F(EditLoop, AltF7WritesThePresetLineAtTheTopOfThePage) {
  const int before = s.console.Beeps();
  s.Press({"Down", "Alt-F7"});
  EXPECT_EQ(s.ed.TextLines(1), s.ed.PresetLine);
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 40);
  EXPECT_EQ(s.console.Beeps(), before + 1);
}

TEST_F(EditLoop, AltF7OnAShortPerCharacterLineKeepsThePresetThroughTheNextRedraw) {
  s.SetLine(1, "ab", PerCharacter({4, 5}));
  s.Press({"Alt-F7", "PgUp"});
  EXPECT_EQ(s.ed.TextLines(1), s.ed.PresetLine);
  // The line had colours for two characters only: column 1 keeps its 4, while column 3, beyond
  // them, shows 7.
  EXPECT_EQ(s.Colour(1, 1), 4);
  EXPECT_EQ(s.Colour(1, 3), 7);
}

TEST_F(EditLoop, ShiftF4KeepsTheCurrentLine) {
  s.SetLine(1, "kept", PerCharacter({1, 2, 3, 4}));
  s.Press({"Shift-F4"});
  EXPECT_EQ(s.ed.LineStore.text, "kept");
  EXPECT_EQ(s.ed.LineStore.colours, PerCharacter({1, 2, 3, 4}));
}

TEST_F(EditLoop, AltF2RepaintsOnlyThePage) {
  s.Type("abc");
  s.Press({"Alt-F2"});
  EXPECT_EQ(s.Text(1, 1, 3), "abc");
  // The status row is left blank until something else draws it again.
  EXPECT_EQ(s.Row(24), std::string(80, ' '));
  EXPECT_EQ(s.CursorCol(), 4);
}

TEST_F(EditLoop, AltF6StartsANewDocumentAfterConfirmation) {
  s.Type("text");
  s.Press({"Alt-F6", "n"});
  EXPECT_EQ(s.ed.TextLines(1), "text");
  s.Press({"Alt-F6", "y"});
  EXPECT_EQ(s.ed.TextLines(1), " ");
  EXPECT_EQ(s.ed.AutoSaveCount, 0);
  EXPECT_EQ(s.ed.CurrentName, "AS");
}

TEST_F(EditLoop, AltF10EndsTheProgramAfterConfirmation) {
  s.Press({"Alt-F10", "n"});
  EXPECT_FALSE(s.Ended());
  s.Press({"Alt-F10", "y"});
  EXPECT_TRUE(s.Ended());
}

TEST_F(EditLoop, AltF10KeepsWhatWasTypedInTheAutoSavePair) {
  s.Type("typed");
  s.Press({"Alt-F10", "y"});
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.ReadFile("AS"), "typed\r\n\x1a");
  // The colour file holds a single byte for a line of one colour, however long its text is.
  EXPECT_EQ(s.ReadFile("AS.AT4"), "k\r\n\x1a");
  EXPECT_NE(s.ed.FarewellNote.find("AS"), std::string::npos);
}

TEST_F(EditLoop, AltF10ThatCannotKeepTheTypingReportsItAndGoesOn) {
  s.Type("typed");
  s.disk.writeProtected = true;
  s.Press({"Alt-F10", "y"});
  EXPECT_FALSE(s.Ended());
  EXPECT_EQ(s.ed.MessageNumber, 70);
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TextLines(1), "typed");
}

TEST(EditLoopLimits, AltF10IsRefusedWithUnsavedTypingWhenAutoSaveIsOff) {
  Session s;
  // Setting 8 is the AutoSave limit, and 5000 turns AutoSave off.
  s.Customise({{8, "5000"}});
  s.Boot();
  s.Type("a");
  const int before = s.console.Beeps();
  s.Press({"Alt-F10", "y"});
  EXPECT_FALSE(s.Ended());
  EXPECT_EQ(s.console.Beeps(), before + 1);  // refused with a notice; "y" only took it away
  EXPECT_EQ(s.ed.TextLines(1), "a");
}

TEST_F(SmallStore, KeysOnTheReserveLinesBeepAndGoHome) {
  for (int line : {188, 189, 190}) {
    s.ed.TopOffset = 169;
    s.Press({"Home"});
    // Placed after Home, which would move the column back to 1; from column 5 the jump home shows
    // in both row and column.
    s.ed.screen.Locate(line - 169, 5);
    const int before = s.console.Beeps();
    s.Press({"x"});
    EXPECT_EQ(s.console.Beeps(), before + 1) << line;
    EXPECT_EQ(s.CursorRow(), 1);
    EXPECT_EQ(s.CursorCol(), 1);
    EXPECT_EQ(s.ed.TextLines(line), std::string(1, static_cast<char>(176))) << line;
  }
}

TEST_F(SmallStore, AutoSaveRunsAtTheCharacterAfterTheLimit) {
  s.Type(std::string(100, 'a'));
  EXPECT_EQ(s.ed.AutoSaveCount, 100);
  EXPECT_FALSE(s.Row(22).starts_with("Your work was saved"));
  s.Type("b");
  EXPECT_EQ(s.Text(22, 1, 26), "Your work was saved in  AS");
  EXPECT_EQ(s.Text(22, 27, 52), " (AutoSave). In case of problems, load AS. Now go on");
  EXPECT_EQ(s.ed.AutoSaveCount, 1);
  EXPECT_EQ(s.ed.TextLines(1), std::string(80, 'a'));
  EXPECT_EQ(s.ed.TextLines(2), std::string(20, 'a') + "b");
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.CursorCol(), 22);
  EXPECT_EQ(s.ReadFile("AS"), std::string(80, 'a') + "\r\n" + std::string(20, 'a') + "b\r\n\x1a");
  EXPECT_EQ(s.ReadFile("AS.AT4"), "\x6b\r\n\x6b\r\n\x1a");
}

TEST_F(SmallStore, AutoSaveWritesTheWholeDocumentAndKeepsTheBlock) {
  s.SetLine(1, "one", Uniform(7));
  s.SetLine(2, "two", Uniform(7));
  s.ed.BlockStart = 2;
  s.ed.BlockEnd = 2;
  // Puts the count at the limit, so that the single "z" sets off the save.
  s.ed.AutoSaveCount = 100;
  s.Press({"Down", "Down", "z"});
  EXPECT_EQ(s.ReadFile("AS"), "one\r\ntwo\r\nz\r\n\x1a");
  EXPECT_EQ(s.ed.BlockStart, 2);
  EXPECT_EQ(s.ed.BlockEnd, 2);
  EXPECT_EQ(s.ed.CurrentName, "AS");
}

// A failure that is none of the program's numbered errors (here the load of F6, made to throw
// by the test's disk) is reported as a fault of the program, and the editor goes on with the
// text it holds.
TEST(EditLoopFaults, AnExceptionOfAnyKindIsReportedAndTheEditorGoesOn) {
  // `report` is what row 22 must show and `remembered` what LastProgramFault must hold afterwards.
  // Running out of memory is reported but not remembered, and the thrown int covers failures that
  // carry no message.
  struct Case {
    std::function<void()> fault;
    std::string report, remembered;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("disk driver said no"); }, "Program fault; save your work soon. Hit any key: disk driver said no",
       "disk driver said no"},
      {[] { throw std::bad_alloc(); }, "Out of memory.", ""},
      {[] { throw 42; }, "Program fault; save your work soon. Hit any key: an unknown failure", "an unknown failure"},
  };
  for (const Case& c : cases) {
    // A fresh session for each case, since the remembered fault and the text would otherwise carry
    // over.
    Session s;
    s.Boot();
    s.Type("kept");
    // Set only after Boot and the typing, so that the load is the first read to fail.
    s.disk.onOpenRead = [&](std::string_view) { c.fault(); };
    s.Play(R"(F6 y "NOTE" Enter)");
    EXPECT_EQ(s.Text(22, 1, static_cast<int>(c.report.size())), c.report);
    EXPECT_EQ(s.ed.LastProgramFault, c.remembered);
    s.disk.onOpenRead = nullptr;
    // Esc takes the report away; PgUp and End then put the cursor behind "kept", where the "!"
    // must land.
    s.Press({"Esc", "PgUp", "End"});
    s.Type("!");
    EXPECT_EQ(s.ed.TextLines(1), "kept!") << c.report;
  }
}

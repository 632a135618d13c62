#include <gtest/gtest.h>

#include <string>

#include "editor/window_title.h"
#include "files/rescue_pair.h"
#include "frame/editor_undo.h"
#include "support/editor_test.h"

namespace {

using UndoRedo = BootedEditor;

// "file=NAME" on row 24, with the mark when it is there.
std::string FileField(const Session& s) {
  const std::string field = s.Text(24, 12, 20);
  return field.substr(0, field.find(' '));
}

TEST(UndoTypedRun, IsOneStepEvenWhenAnAutoSaveFallsInsideIt) {
  Session s;
  s.Customise({{8, "5"}});  // an AutoSave after every few characters
  s.Boot();
  PutCursor(s, 3, 4);
  s.Type("a typed run");
  ASSERT_TRUE(s.FileExists("AS"));
  EXPECT_EQ(s.ed.TextLines(3), "   a typed run");
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(3), " ");
  EXPECT_EQ(s.CursorRow(), 3);
  EXPECT_EQ(s.CursorCol(), 4);
  EXPECT_TRUE(s.FileExists("AS"));  // what was written stays written
  s.Press({"Alt-Z"});
  EXPECT_TRUE(s.Row(22).starts_with("Nothing more to undo"));
  s.Press({"Alt-Y"});
  EXPECT_EQ(s.ed.TextLines(3), "   a typed run");
  EXPECT_EQ(s.CursorCol(), 15);
}

TEST_F(UndoRedo, AnotherKeyOrAnotherLineEndsATypedRun) {
  PutCursor(s, 1, 1);
  s.Type("one");
  s.Press({"Left", "Right"});
  s.Type("two");  // the same line after another key
  s.Press({"Down"});
  s.Type("3");
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(2), " ");
  EXPECT_EQ(s.ed.TextLines(1), "onetwo");
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(1), "one");
}

// The mouse is another key: a click or a drag after typing ends the typed run, even on the
// same line, so that the typing after it is a step of its own.
TEST(UndoTypedRun, AClickOrADragEndsATypedRun) {
  const struct {
    const char* name;
    const char* between;  // after "abc" typed on row 1
    int undosOfAbc;       // the steps left after xyz's: each change of the marks is one
  } cases[] = {
      {"a click on the same row", "Press@1,40 Release@1,40", 1},
      {"a drag on the same row", "Press@1,40 Drag@1,42 Release@1,42", 1},
      {"a drag that marks", "Press@1,40 Drag@2,5 Drag@1,40 Release@1,40", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Boot();
    s.Play(std::string("\"abc\" ") + c.between + " \"xyz\"");
    ASSERT_TRUE(s.ed.TextLines(1).starts_with("abc  ") && s.ed.TextLines(1).ends_with("xyz")) << s.ed.TextLines(1);
    s.Press({"Alt-Z"});
    EXPECT_EQ(s.ed.TextLines(1), "abc");
    for (int i = 0; i < c.undosOfAbc; ++i) s.Press({"Alt-Z"});
    EXPECT_EQ(s.ed.TextLines(1), " ");
  }
}

TEST_F(UndoRedo, ANewChangeAfterAnUndoDropsWhatCouldBeRedone) {
  PutCursor(s, 1, 1);
  s.Type("first");
  s.Press({"Alt-Z"});
  s.Type("second");
  s.Press({"Alt-Y"});
  EXPECT_TRUE(s.Row(22).starts_with("Nothing to redo"));
  EXPECT_EQ(s.ed.TextLines(1), "second");
  // Moving about is no new change: what was undone can still be redone.
  s.Press({"Alt-Z", "Down", "PgDn", "Alt-Y"});
  EXPECT_EQ(s.ed.TextLines(1), "second");
}

TEST_F(UndoRedo, NewAndLoadUndoneBringBackTheDocumentWithItsName) {
  PutCursor(s, 1, 1);
  s.Type("Dear Sir");
  s.Play(R"(F8 "yLETTER" Enter)");
  ASSERT_TRUE(s.FileExists("LETTER"));
  s.Play(R"(Alt-F6 "y")");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(1), "Dear Sir");
  EXPECT_EQ(s.ed.CurrentName, "LETTER");
  EXPECT_EQ(FileField(s), "file=LETTER");

  s.Play(R"(Alt-F6 "y" "other")");
  s.Play(R"(F6 "yLETTER" Enter)");
  EXPECT_EQ(s.ed.TextLines(1), "Dear Sir");
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(1), "other");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(FileField(s), "file=AS*");
}

// The main document comes back as the one in memory: F6 and F8 work again, and no AutoSave
// writes it under the personal file's name.
TEST_F(UndoRedo, APersonalFileUndoneBringsBackTheMainDocument) {
  PutCursor(s, 1, 1);
  s.Type("main text");
  s.Play(R"(Ctrl-F2 "y")");
  ASSERT_EQ(s.ed.ResidentName, "PHONE");
  s.Type("555");
  s.Press({"Alt-Z", "Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(1), "main text");
  EXPECT_EQ(s.ed.ResidentName, "AS");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  s.Press({"F6"});
  EXPECT_NE(s.Row(22).find("Load"), std::string::npos) << s.Row(22);
  s.Press({"n"});
}

TEST_F(UndoRedo, TheMarkShowsUnsavedWorkUntilItIsSavedOrUndone) {
  EXPECT_EQ(FileField(s), "file=AS");
  PutCursor(s, 2, 1);
  s.Type("x");
  EXPECT_EQ(FileField(s), "file=AS*");
  EXPECT_EQ(WindowTitle(s.ed), "Quillbright - AS*");
  s.Press({"Alt-Z"});
  EXPECT_EQ(FileField(s), "file=AS");
  EXPECT_EQ(WindowTitle(s.ed), "Quillbright - AS");
  s.Press({"Alt-Y"});
  EXPECT_EQ(FileField(s), "file=AS*");
  s.Play(R"(F8 "yNOTE" Enter)");
  EXPECT_EQ(FileField(s), "file=NOTE");
  s.Press({"Del"});
  EXPECT_EQ(FileField(s), "file=NOTE*");
  s.Press({"Alt-Z"});
  EXPECT_EQ(FileField(s), "file=NOTE");
  s.Press({"Alt-Z"});  // past the save: the text differs from NOTE on disk
  EXPECT_TRUE(HasUnsavedWork(s.ed));
}

TEST_F(UndoRedo, ConfirmationsThatPutTheDocumentAsideSayWhenItIsNotSaved) {
  for (const char* key : {"F6", "Alt-F6", "Alt-F10", "Ctrl-F1", "Ctrl-F8"}) {
    s.Press({key});
    EXPECT_EQ(s.Row(22).find("(not saved)"), std::string::npos) << key;
    s.Press({"n"});
  }
  PutCursor(s, 1, 1);
  s.Type("x");
  for (const char* key : {"F6", "Alt-F6", "Alt-F10", "Ctrl-F1", "Ctrl-F8"}) {
    s.Press({key});
    EXPECT_NE(s.Row(22).find("(not saved)"), std::string::npos) << key << ": " << s.Row(22);
    s.Press({"n"});
  }
  // A save needs no warning, nor does Ctrl-F7, which only adds the block to the archive and
  // leaves the document where it is.
  for (const char* key : {"F8", "Ctrl-F7"}) {
    s.Press({key});
    EXPECT_EQ(s.Row(22).find("(not saved)"), std::string::npos) << key << ": " << s.Row(22);
    s.Press({"n"});
  }
}

TEST_F(UndoRedo, ARescuePairIsWrittenOnlyForUnsavedWork) {
  RescuedDocument kept;
  s.Call([&] { kept = WriteRescuePair(s.ed); });
  EXPECT_FALSE(kept.unsaved);
  EXPECT_FALSE(s.FileExists("RESCUE01"));
  PutCursor(s, 1, 1);
  s.Type("worth keeping");
  s.Call([&] { kept = WriteRescuePair(s.ed); });
  EXPECT_TRUE(kept.unsaved);
  EXPECT_EQ(kept.name, "RESCUE01");
  EXPECT_TRUE(s.FileExists("RESCUE01"));
}

}  // namespace

/*
 * Checks that one Alt-Z takes back what a command did to the editor's fields. Changes() pairs each
 * field with a setup and the keys that change it, and its names must match those of
 * QUILLBRIGHT_UNDONE_FIELDS. Each row then runs in a fresh Session, where WholeEditor is compared
 * before the keys and after the undo, so a row also catches changes left outside its own field.
 * The bookmark is tested apart, since undo leaves it alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frame/undone_fields.h"
#include "support/editor_test.h"

namespace {

// A field of the editor that a command changes and Alt-Z must bring back, read straight from
// the editor (not through the list of undone fields, which is what this checks).
struct FieldChange {
  const char* field;
  std::function<std::string(const Editor&)> read;
  std::function<void(Session&)> before;  // puts the editor where the command changes the field
  std::string keys;
};

std::string Number(int value) { return std::to_string(value); }
std::string Line(const StoredLine& line) { return line.text + "|" + line.colours; }

// The place must differ from what the marks hold after boot, or ASSERT_NE ends the test before
// Alt-Z is tried.
void MarkStart(Session& s) { PutCursor(s, 3, 5); }
void MarkEnd(Session& s) { PutCursor(s, 4, 6); }
void LetterOnDisk(Session& s) { s.WriteFile("LETTER", "a letter\r\n\x1a"); }
void TypedOnce(Session& s) {
  PutCursor(s, 1, 1);
  s.Type("t");
}
void OnAKeptLine(Session& s) {
  s.SetLine(2, "kept", Uniform(3));
  PutCursor(s, 2, 3);
}

// The keys of a row must amount to one undo step, because Alt-Z is pressed once. Rows may share
// keys: F1 alone changes three fields.
const std::vector<FieldChange>& Changes() {
  static const std::vector<FieldChange> changes = {
      {"BlockStart", [](const Editor& ed) { return Number(ed.BlockStart); }, MarkStart, "F1"},
      {"BlockStartCol", [](const Editor& ed) { return Number(ed.BlockStartCol); }, MarkStart, "F1"},
      {"BlockStartRow", [](const Editor& ed) { return Number(ed.BlockStartRow); }, MarkStart, "F1"},
      {"BlockEnd", [](const Editor& ed) { return Number(ed.BlockEnd); }, MarkEnd, "F2"},
      {"BlockEndCol", [](const Editor& ed) { return Number(ed.BlockEndCol); }, MarkEnd, "F2"},
      {"CurrentName", [](const Editor& ed) { return ed.CurrentName; }, LetterOnDisk, R"(F6 "yLETTER" Enter)"},
      {"LoadedName", [](const Editor& ed) { return ed.LoadedName; }, LetterOnDisk, R"(F6 "yLETTER" Enter)"},
      {"ResidentName", [](const Editor& ed) { return ed.ResidentName; }, TypedOnce, R"(Ctrl-F1 "y")"},
      {"AutoSaveLimit", [](const Editor& ed) { return Number(ed.AutoSaveLimit); }, TypedOnce, R"(Ctrl-F1 "y")"},
      {"AutoSaveStash", [](const Editor& ed) { return Number(ed.AutoSaveStash); }, TypedOnce, R"(Ctrl-F1 "y")"},
      {"LineStore", [](const Editor& ed) { return Line(ed.LineStore); }, OnAKeptLine, "Shift-F4"},
      {"CharStore", [](const Editor& ed) { return std::string(1, ed.CharStore); }, OnAKeptLine, "Alt-F8"},
      {"DeletedLine", [](const Editor& ed) { return Line(ed.DeletedLine); }, OnAKeptLine, "F4"},
      {"DefaultColourCode", [](const Editor& ed) { return Number(ed.DefaultColourCode); }, [](Session&) {},
       R"(Alt-equals "12" Enter)"},
  };
  return changes;
}

// The editor as a user could tell it apart: every field the table reads, every slot, the view.
std::vector<std::string> WholeEditor(const Session& s) {
  const Editor& ed = s.ed;
  std::vector<std::string> state;
  for (const FieldChange& change : Changes()) state.push_back(std::string(change.field) + "=" + change.read(ed));
  // Runs from slot 0 to Capacity inclusive and takes colours too, so a wrong colour fails even
  // where the text is right.
  for (int n = 0; n <= ed.Capacity; ++n) state.push_back(std::string(ed.TextLines(n)) + "|" + std::string(ed.ColourLines(n)));
  state.push_back("view " + Number(ed.TopOffset) + " " + Number(s.CursorRow()) + " " + Number(s.CursorCol()));
  return state;
}

TEST(UndoneFields, TheListNamesEveryFieldACommandChangesAndUndoBringsBack) {
  std::set<std::string> listed, changed;
// Each entry of the list becomes an insert of the field's name as a string; its type is ignored.
#define QUILLBRIGHT_FIELD(type, field) listed.insert(#field);
  QUILLBRIGHT_UNDONE_FIELDS(QUILLBRIGHT_FIELD)
#undef QUILLBRIGHT_FIELD
  for (const FieldChange& change : Changes()) changed.insert(change.field);
  // Fails both ways, for a listed field without a row and for a row not listed, so a new undone
  // field needs a row in Changes().
  EXPECT_EQ(listed, changed);

  for (const FieldChange& change : Changes()) {
    Session s;
    s.Boot();
    change.before(s);
    // Taken after the setup: in the TypedOnce rows the typed t must still be there after Alt-Z.
    const std::vector<std::string> before = WholeEditor(s);
    const std::string field = change.read(s.ed);
    s.Play(change.keys);
    ASSERT_NE(change.read(s.ed), field) << change.field << ": " << change.keys << " does not change it";
    s.Press({"Alt-Z"});
    EXPECT_EQ(WholeEditor(s), before) << change.field << " after " << change.keys << " and Alt-Z";
  }
}

// The bookmark is a place kept while editing: undo goes back through the edits around it.
TEST_F(SmallStore, UndoLeavesTheBookmark) {
  PutCursor(s, 1, 1);
  s.Type("x");
  PutCursor(s, 5, 1);
  s.Press({"Alt-minus"});
  // The x was typed before the bookmark was set, yet one Alt-Z removes it: setting a bookmark is
  // no undo step.
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(1), " ");
  EXPECT_EQ(s.ed.Bookmark, 4);
}

}  // namespace

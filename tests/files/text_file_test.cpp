// Text files of other programs (no colour file beside them) load and save in their own form:
// UTF-8 or code page 437, LF or CR LF, with or without a last line end and a byte 26; a pair
// reads and writes as it always has.
#include <gtest/gtest.h>

#include "support/editor_test.h"

namespace {

void Load(Session& s, const std::string& name) {
  s.Queue({"F6", "y"});
  s.Type(name + "\r");
}

// F8 under the name offered, the one loaded.
void SaveAsLoaded(Session& s) {
  s.Queue({"F8", "y"});
  s.Type("\r");
}

struct FormCase {
  const char* what;
  std::string bytes;         // the file
  std::string colours;       // its colour file, none when empty
  std::string firstLine;     // line 1 as the editor holds it, in code page 437
};

}  // namespace

using TextFile = BootedEditor;

TEST_F(TextFile, EachFormComesBackByteForByte) {
  const FormCase cases[] = {
      {"UTF-8 accents and box drawing, LF", "Caf\xC3\xA9 \xC3\xBC\xC3\xB1 \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\nok\n", "",
       "Caf\x82 \x81\xA4 \xC9\xCD\xBB"},
      {"UTF-8, CR LF, no last line end", "\xC3\xA9t\xC3\xA9\r\nend", "", "\x82t\x82"},
      {"UTF-8 with its byte order mark, a tab and a bullet", "\xEF\xBB\xBF\xE2\x80\xA2\tx\n", "", "\x07\tx"},
      {"ASCII with LF", "a\nb\n", "", "a"},
      {"LF, no last line end", "a\nb", "", "a"},
      {"CR alone, as an old Macintosh wrote", "a\rb\r", "", "a"},
      {"CR LF and a byte 26, no colour file", "a\r\nb\r\n\x1a", "", "a"},
      {"single bytes of code page 437", "Caf\x82\r\n\xC9\xCD\r\n", "", "Caf\x82"},
      {"an empty file", "", "", " "},
      {"a pair", "Hi\r\nok\r\n\x1a", "\x3c\x0e\r\nk\r\n\x1a", "Hi"},
      {"a pair whose text happens to be UTF-8", "\xC3\xA9\r\n\x1a", "k\r\n\x1a", "\xC3\xA9"},
  };
  for (const FormCase& c : cases) {
    s.WriteFile("FORM", c.bytes);
    if (!c.colours.empty()) s.WriteFile("FORM.AT4", c.colours);
    Load(s, "FORM");
    EXPECT_EQ(s.ed.TextLines(1), c.firstLine) << c.what;
    EXPECT_EQ(s.ed.LastLoadLoss.replaced, 0) << c.what;
    SaveAsLoaded(s);
    EXPECT_EQ(s.ReadFile("FORM"), c.bytes) << c.what;
    EXPECT_EQ(s.FileExists("FORM.AT4"), !c.colours.empty()) << c.what;
    if (!c.colours.empty()) {
      EXPECT_EQ(s.ReadFile("FORM.AT4"), c.colours) << c.what;
    }
    std::filesystem::remove(s.folder / "FORM.AT4");
  }
}

TEST_F(TextFile, AnEditedUtf8FileStaysUtf8WithOnlyTheChange) {
  s.WriteFile("cafe.txt", "Caf\xC3\xA9 ok\nline two\n");
  Load(s, "cafe.txt");
  EXPECT_EQ(s.Text(24, 70, 9), "L UTF8 LF");  // the form on row 24
  s.Press({"Shift-F2"});
  EXPECT_EQ(s.Text(7, 1, 23), "Plain text: UTF-8, LF  ");
  s.Press({"+"});
  s.Type("X");  // over the C
  s.Press({"Down"});
  s.Type("\x82");  // é typed over the i below
  SaveAsLoaded(s);
  EXPECT_EQ(s.ReadFile("cafe.txt"), "Xaf\xC3\xA9 ok\nl\xC3\xA9ne two\n");
  EXPECT_FALSE(s.FileExists("cafe.at4"));
  EXPECT_NE(s.Row(22).find("saved in  cafe.txt"), std::string::npos) << s.Row(22);
}

// A text of ASCII alone keeps its bytes, its control characters too, and what is typed beyond
// ASCII goes in UTF-8: a Linux text stays UTF-8.
TEST_F(TextFile, AnAsciiTextTakesNewCharactersInUtf8) {
  s.WriteFile("list", "a\fb\nc\n");
  Load(s, "list");
  EXPECT_EQ(s.Text(24, 70, 9), "L UTF8 LF");
  s.Press({"Down"});
  s.Type("\x82");  // é over the c
  SaveAsLoaded(s);
  EXPECT_EQ(s.ReadFile("list"), "a\fb\n\xC3\xA9\n");
  // Ended by a byte 26, as DOS programs (and this one's "!" documents) end a text: code page 437.
  s.WriteFile("!DOS", "a\r\nc\r\n\x1a");
  Load(s, "!DOS");
  s.Press({"Down"});
  s.Type("\x82");
  SaveAsLoaded(s);
  EXPECT_EQ(s.ReadFile("!DOS"), "a\r\n\x82\r\n\x1a");
}

// A colour given to a plain text needs the colour file, which only goes with a pair's text:
// the document is saved as a pair from then on.
TEST_F(TextFile, AColourGivenMakesThePair) {
  s.WriteFile("list", "caf\xC3\xA9\n");
  Load(s, "list");
  s.SetLine(1, std::string(s.ed.TextLines(1)), Uniform(14));
  SaveAsLoaded(s);
  EXPECT_EQ(s.ReadFile("list"), "caf\x82\r\n\x1a");
  EXPECT_EQ(s.ReadFile("list.at4"), "r\r\n\x1a");
  Load(s, "list");
  EXPECT_EQ(s.ed.TextLines(1), "caf\x82");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(14));
}

// A load undone brings back the document, its name and the form its file is saved in.
TEST_F(TextFile, AnUndoneLoadBringsTheFormBack) {
  s.WriteFile("cafe.txt", "caf\xC3\xA9\n");
  s.WriteFile("PAIR", "pair\r\n\x1a");
  s.WriteFile("PAIR.AT4", "k\r\n\x1a");
  Load(s, "cafe.txt");
  Load(s, "PAIR");
  s.Press({"Alt-Z"});
  ASSERT_EQ(s.ed.LoadedName, "cafe.txt");
  SaveAsLoaded(s);
  EXPECT_EQ(s.ReadFile("cafe.txt"), "caf\xC3\xA9\n");
  EXPECT_FALSE(s.FileExists("cafe.at4"));
}

// Lines the editor colours by itself (a paste takes the screen colour) leave a text plain.
TEST_F(TextFile, APasteInTheScreenColourStaysPlain) {
  s.WriteFile("list", "one\n");
  Load(s, "list");
  s.ed.ScreenColour = 3;
  s.Paste("two\n");
  SaveAsLoaded(s);
  EXPECT_EQ(s.ReadFile("list"), "one\ntwo\n");
  EXPECT_FALSE(s.FileExists("list.at4"));
}

// Characters that code page 437 lacks get their nearest form or "?", the load says how many,
// and F8 asks before it writes the changed text over the file.
TEST_F(TextFile, CharactersOutsideTheSetAreCountedAndGuarded) {
  const std::string original = "\xE2\x80\x9Cquotes\xE2\x80\x9D \xE2\x80\x94 \xE2\x82\xAC \xC3\xA9\n";
  s.WriteFile("QUOTES", original);
  Load(s, "QUOTES");
  EXPECT_EQ(s.ed.TextLines(1), "\"quotes\" - ? \x82");
  EXPECT_EQ(s.ed.LastLoadLoss.replaced, 4);
  EXPECT_NE(s.Row(22).find("lacks, given their nearest form or ?: 4"), std::string::npos) << s.Row(22);
  SaveAsLoaded(s);
  EXPECT_NE(s.Row(22).find("lose characters replaced: 4 Y/N ?"), std::string::npos) << s.Row(22);
  s.Press({"n"});
  EXPECT_EQ(s.ReadFile("QUOTES"), original);
  SaveAsLoaded(s);
  s.Press({"y"});
  EXPECT_EQ(s.ReadFile("QUOTES"), "\"quotes\" - ? \xC3\xA9\n");
}

// Names as given: the file of exactly that name first, else one differing only in case; a new
// file keeps the case it was given, and the editor shows the name the disk has.
TEST_F(TextFile, NamesAreTakenAsGivenAndShownAsOnDisk) {
  s.WriteFile("notes.txt", "small\n");
  s.WriteFile("NOTES.TXT", "LARGE\r\n\x1a");
  Load(s, "notes.txt");
  EXPECT_EQ(s.ed.TextLines(1), "small");
  s.Type("S");
  SaveAsLoaded(s);
  EXPECT_EQ(s.ReadFile("notes.txt"), "Small\n");
  EXPECT_EQ(s.ReadFile("NOTES.TXT"), "LARGE\r\n\x1a");

  s.WriteFile("LETTER.TXT", "Dear\r\n\x1a");
  Load(s, "letter.txt");
  EXPECT_EQ(s.ed.CurrentName, "LETTER.TXT");
  EXPECT_EQ(s.Text(24, 12, 16), "file=LETTER.TXT ");

  s.Press({"Alt-F6", "y"});  // a new document
  s.SetLine(1, "todo", Uniform(7));
  s.Queue({"F8", "y"});
  s.Type("todo.txt\r");
  EXPECT_EQ(s.ReadFile("todo.txt"), "todo\r\n\x1a");
  EXPECT_EQ(s.ReadFile("todo.at4"), "k\r\n\x1a");
  EXPECT_FALSE(s.FileExists("TODO.TXT"));
  EXPECT_NE(s.Row(22).find("saved in  todo.txt"), std::string::npos) << s.Row(22);
}

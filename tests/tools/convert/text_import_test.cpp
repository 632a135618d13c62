// The text import: line ends, tabs, wrapping at a blank or at column 80, and which
// characters become "?", each with the counts the warning reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/text_import.h"
#include "frame/error_number.h"
#include "support/error_of.h"
#include "support/scripted_editor.h"

namespace {

// Checks ImportText against a table of UTF-8 inputs with the page lines and three counts they must
// give, then checks how WriteImportedPair puts such lines on disk. The wrapped count is of source
// lines, not of the pieces they break into, while replaced counts the question marks put in and
// plain the typographic characters turned into ASCII.
struct ImportCase {
  const char* what;
  std::string utf8;
  std::vector<std::string> lines;
  int wrapped, replaced, plain = 0;
};

const std::string Eighty(80, 'x');

TEST(TextImport, TurnsTextIntoPageLines) {
  // A tab moves to the next stop: in "\tab\tc" the first gives 8 blanks, ab fills columns 9 and
  // 10, and the second gives 6 more, so c is in column 17. An ellipsis counts once as punctuation
  // but takes three columns: after 78 characters two dots fit and the third wraps. Bytes that are
  // not valid UTF-8 are replaced one by one, so a three-byte surrogate and a four-byte code past
  // the end make 7.
  const ImportCase cases[] = {
      {"each kind of line end", "one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}, 0, 0},
      {"a last line end adds no line", "one\n", {"one"}, 0, 0},
      {"an empty line is a blank line", "one\n\ntwo\n", {"one", " ", "two"}, 0, 0},
      {"the byte 26 that ends a saved text adds no line", "one\r\ntwo\r\n\x1A", {"one", "two"}, 0, 0},
      {"a byte order mark is dropped", "\xEF\xBB\xBFone\n", {"one"}, 0, 0},
      {"tabs stop every 8 columns", "\tab\tc\n", {"        ab      c"}, 0, 0},
      {"80 characters fit", Eighty + "\n", {Eighty}, 0, 0},
      {"a blank in column 81 breaks there", Eighty + " next\n", {Eighty, "next"}, 1, 0},
      {"the last word that fits ends the line", std::string(75, 'a') + " bbbbbbbbbb   cc\n",
       {std::string(75, 'a'), "bbbbbbbbbb   cc"}, 1, 0},
      {"no blank: a break at column 80", Eighty + "yz\n", {Eighty, "yz"}, 1, 0},
      {"leading blanks are no place to break", "    " + Eighty + "\n", {"    " + Eighty.substr(4), "xxxx"}, 1, 0},
      {"one long line makes three", std::string(200, 'x') + "\n",
       {Eighty, Eighty, std::string(40, 'x')}, 1, 0},
      {"glyphs of code page 437 stay", "caf\xC3\xA9 \xE2\x95\x94 \xC2\xA0\n", {"caf\x82 \xC9 \xFF"}, 0, 0},
      {"characters it lacks become ?", "\xE2\x82\xAC and \xE2\x98\x83\n", {"? and ?"}, 0, 2},
      {"controls and bytes that are not UTF-8 become ?", "a\x07" "b\x1A" "c\xFF\n", {"a?b?c?"}, 0, 3},
      {"glyphs whose codes end a line or the file become ?", "a\xE2\x97\x99" "b\xE2\x99\xAA" "c\xE2\x86\x92" "d\n",
       {"a?b?c?d"}, 0, 3},
      {"an overlong line feed ends no line: one line, wrapped once", Eighty + "\xC0\x8A" "yz\n", {Eighty, "??yz"}, 1, 2},
      {"surrogates and codes past U+10FFFF are no characters", "a\xED\xA0\x80" "b\xF4\x90\x80\x80\n",
       {"a???b????"}, 0, 7},
      {"typographic quotes, dashes and the ellipsis become ASCII",
       "\xE2\x80\x9CYes\xE2\x80\x9D \xE2\x80\x98no\xE2\x80\x99 1\xE2\x80\x93" "2 a\xE2\x80\x94" "b wait\xE2\x80\xA6\n",
       {"\"Yes\" 'no' 1-2 a-b wait..."}, 0, 0, 7},
      {"an ellipsis counts its three columns", std::string(78, 'x') + "\xE2\x80\xA6\n", {std::string(78, 'x') + "..", "."}, 1, 0, 1},
  };
  for (const ImportCase& c : cases) {
    const ImportedText imported = ImportText(c.utf8);
    EXPECT_EQ(imported.lines, c.lines) << c.what;
    EXPECT_EQ(imported.wrappedLines, c.wrapped) << c.what;
    EXPECT_EQ(imported.replacedCharacters, c.replaced) << c.what;
    EXPECT_EQ(imported.plainPunctuation, c.plain) << c.what;
  }
}

// The imported pair is written as the editor writes one: both files as one change, never over
// a name that would be its own colour file, no colour file for a name beginning with "!".
TEST(TextImport, ThePairIsWrittenAsOneChangeUnderANameTheEditorTakes) {
  ScriptedEditor folder;
  std::vector<std::string> steps;
  // The callback holds a reference to steps and stays set for the writes below, so the list is
  // compared right after the first one.
  folder.hostDisk.commitStep = [&](const std::string& step) { steps.push_back(step); };
  WriteImportedPair(folder.hostDisk, "NOTE", {"one", "two"}, 107);
  // The order is the point: the journal exists before either file is replaced and goes away only
  // after both are.
  EXPECT_EQ(steps, (std::vector<std::string>{"journal written", "replaced NOTE", "replaced NOTE.AT4", "journal removed"}));
  // The 107 passed in is 100 + 7, the letter k, written once for each of the two lines.
  EXPECT_EQ(folder.ReadFile("NOTE.AT4"), "k\r\nk\r\n\x1a");
  folder.WriteFile("OLD.AT4", "kept");
  EXPECT_EQ(ErrorOf([&] { WriteImportedPair(folder.hostDisk, "OLD.AT4", {"one"}, 107); }), Errors::BadFileName);
  // The refusal must come before anything is written, so the old content is still there.
  EXPECT_EQ(folder.ReadFile("OLD.AT4"), "kept");
  WriteImportedPair(folder.hostDisk, "!PLAIN", {"one"}, 107);
  EXPECT_EQ(folder.ReadFile("!PLAIN"), "one\r\n\x1a");
  EXPECT_FALSE(std::filesystem::exists(folder.folder / "!PLAIN.AT4"));
}

}  // namespace

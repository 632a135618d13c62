/*
 * Checks the parsing of DOS-style file names into a drive and an upper-case name, with C as the
 * drive when none is given. The same rules with wildcards allowed give patterns, which are then
 * matched against names. Whatever does not fit raises Errors::BadFileName.
 */
#include "frame/short_name.h"

#include <gtest/gtest.h>

#include "frame/error_number.h"
#include "support/error_of.h"

namespace {

// Drops the parsed value and returns just the error number, which is 0 when the text is accepted.
int16_t NameError(std::string_view text, bool pattern = false) {
  return ErrorOf([&] { pattern ? ParseShortNamePattern(text) : ParseShortName(text); });
}

TEST(ShortName, ValidNamesFoldToUpperCaseWithTheirDrive) {
  const struct {
    const char* text;
    char drive;
    const char* name;
  } cases[] = {{"as", 'C', "AS"},
               {"Letter.Txt", 'C', "LETTER.TXT"},
               {"a:note", 'A', "NOTE"},
               {"D:X.Y", 'D', "X.Y"},
               {"c:12345678.123", 'C', "12345678.123"},
               {"!DSKTYPE", 'C', "!DSKTYPE"},
               {"#$%&'()-.@^_", 'C', "#$%&'()-.@^_"},
               {"{}~`", 'C', "{}~`"}};
  // A parsed name must itself pass IsShortName, so the drive prefix may not remain in it.
  for (const auto& c : cases) {
    const ShortName parsed = ParseShortName(c.text);
    EXPECT_EQ(parsed.drive, c.drive) << c.text;
    EXPECT_EQ(parsed.name, c.name) << c.text;
    EXPECT_TRUE(IsShortName(parsed.name)) << c.text;
  }
}

TEST(ShortName, AnythingElseIsABadFileName) {
  for (const char* text :
       {"",     "..",   ".",   "../x", "a/b", "a\\b", "A B",  " A",   "TOOLONGNAME", "X.ABCD", "A.B.C",
        ".AT4", "X.",   "*",   "?.X",  "E:X", "1:X",  "::X",  "A:",   "C:a/b",       "a\tb",   "a\x7f",
        "\xb0", "\x01", "a,b", "a;b",  "a+b", "a=b",  "a[b]", "a\"b", "a<b",         "a|b"})
    EXPECT_EQ(NameError(text), Errors::BadFileName) << '"' << text << '"';
  // The explicit length keeps the zero byte inside the text; a plain C string would end after A.
  EXPECT_EQ(NameError(std::string_view("A\0B", 3)), Errors::BadFileName);
}

TEST(ShortName, PatternsAlsoAllowWildcards) {
  for (const char* text : {"*.*", "b:*.*", "LET?ER.*", "*", "A*.T?T"}) EXPECT_EQ(NameError(text, true), 0) << text;
  for (const char* text : {"../*", "*.*.*", "E:*.*", "", "a/*"})
    EXPECT_EQ(NameError(text, true), Errors::BadFileName) << text;
  // A wildcard is valid in a pattern but not in a name.
  EXPECT_FALSE(IsShortName("*.*"));
}

// Name and extension are compared separately. "*" has no extension and so refuses AS.AT4, whereas
// "*.*" also takes AS, which has none. A "?" may stand for a missing character, so "A?" matches A,
// and whatever follows "*" within a field is ignored, so LET*ZZZ matches LETTER.
TEST(ShortName, PatternsMatchFieldByFieldAsOnDos) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {{"LETTER.TXT", "*.*", true},
               {"AS", "*.*", true},
               {"AS", "*", true},
               {"AS.AT4", "*", false},
               {"letter.txt", "LETTER.*", true},
               {"LETTER.AT4", "*.AT4", true},
               {"LETTER", "*.AT4", false},
               {"AB", "A?", true},
               {"A", "A?", true},
               {"ABC", "A?", false},
               {"ABCDEFGH.XYZ", "A*.X*", true},
               {"BA", "A*", false},
               {"LETTER.TXT", "LET*ZZZ.TXT", true}};
  for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

}  // namespace

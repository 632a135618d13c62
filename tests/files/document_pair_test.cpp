/*
 * Checks that the text file and the colour file of a document are written and read as a pair.
 * Tests put lines into the store with SetLine, write them, and compare the bytes on the disk or
 * read them back into the store. Colours that would pass for a line end or the end mark are
 * encoded on the way out and decoded on the way in. The failure tests first limit or protect
 * s.disk, then check that the old bytes stand and no extra file is left.
 */
#include "files/document_pair.h"

#include <gtest/gtest.h>

#include "support/error_of.h"

#include "files/line_file.h"
#include "frame/error_number.h"
#include "support/editor_test.h"

namespace {

class DocumentPair : public testing::Test {
 protected:
  // Writes the text first, then the colours, each through its own writer. This member hides the
  // free function of the same name, so a test that wants that one must write ::WritePair.
  void WritePair(const std::string& name, int first, int last) {
    LineWriter text(s.disk, name, WriteMode::Create);
    WriteTextLines(s.ed, text, first, last);
    LineWriter colours(s.disk, ColourFileName(name), WriteMode::Create);
    WriteColourLines(s.ed, colours, first, last);
  }
  // Counts whatever is in the folder, so a half-written file left behind shows up too.
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(s.folder), std::filesystem::directory_iterator()));
  }
  Session s;
};

TEST_F(DocumentPair, TheWorkedExampleBothWays) {
  s.SetLine(1, "Hi", PerCharacter({10, 14}));
  s.SetLine(2, "ok", Uniform(7));
  WritePair("PAIR", 1, 2);
  EXPECT_EQ(s.ReadFile("PAIR"), "\x48\x69\x0d\x0a\x6f\x6b\x0d\x0a\x1a");
  // Colour 10 is also the line feed, so it is stored as byte 60 (3c), while 14 stays 0e. The
  // second line has one colour throughout and needs one byte, 100 + 7 = 107 (6b).
  EXPECT_EQ(s.ReadFile("PAIR.AT4"), "\x3c\x0e\x0d\x0a\x6b\x0d\x0a\x1a");

  s.SetLine(1, "", "");
  s.SetLine(2, "", "");
  EXPECT_EQ(ReadTextLines(s.ed, "PAIR"), 2);
  EXPECT_EQ(ReadColourLines(s.ed, "PAIR.AT4"), 2);
  EXPECT_EQ(s.ed.TextLines(1), "Hi");
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({10, 14}));
  EXPECT_EQ(s.ed.TextLines(2), "ok");
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(7));
}

TEST_F(DocumentPair, EveryColourByteSurvivesTheColourFile) {
  std::string colours;
  for (int c = 0; c <= 31; ++c) colours += static_cast<char>(c);
  for (int c = 100; c <= 131; ++c) colours += static_cast<char>(c);
  const std::string encoded = EncodeColourLine(colours);
  EXPECT_EQ(encoded.find_first_of("\n\r\x1a"), std::string::npos);
  EXPECT_EQ(DecodeColourLine(encoded), colours);
  // 10, 13 and 26 become 60, 63 and 61. These lie between the ranges 0 to 31 and 100 to 131 used
  // above, so decoding cannot mistake them for colours.
  EXPECT_EQ(EncodeColourLine(PerCharacter({10, 13, 26, 7})), "<?=\x07");

  s.SetLine(1, std::string(colours.size(), 'x'), colours);
  s.SetLine(2, std::string(1, VacantMark), Uniform(7));  // a vacant slot comes back vacant
  WritePair("ALL", 1, 2);
  EXPECT_EQ(s.ReadFile("ALL").substr(colours.size()), "\r\n\xb0\r\n\x1a");
  s.SetLine(1, "", "");
  s.SetLine(2, "", "");
  EXPECT_EQ(ReadTextLines(s.ed, "ALL"), 2);
  EXPECT_EQ(ReadColourLines(s.ed, "ALL.AT4"), 2);
  EXPECT_EQ(s.ed.ColourLines(1), colours);
  EXPECT_EQ(s.ed.TextLines(2), std::string(1, VacantMark));
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(7));
}

TEST_F(DocumentPair, NoLinesIsTheSingleByte26AndReadsAsNoLines) {
  s.SetLine(1, "kept", Uniform(7));
  WritePair("EMPTY", 5, 4);
  EXPECT_EQ(s.ReadFile("EMPTY"), "\x1a");
  EXPECT_EQ(s.ReadFile("EMPTY.AT4"), "\x1a");
  EXPECT_EQ(ReadTextLines(s.ed, "EMPTY"), 0);
  EXPECT_EQ(s.ed.TextLines(1), "kept");
}

TEST_F(DocumentPair, FilesOfOtherToolsReadTheSame) {
  for (const char* bytes : {"one\r\ntwo\r\n\x1a", "one\r\ntwo\r\n", "one\r\ntwo", "one\ntwo\n", "one\ntwo"}) {
    s.WriteFile("OTHER", bytes);
    EXPECT_EQ(ReadTextLines(s.ed, "OTHER"), 2) << testing::PrintToString(bytes);
    EXPECT_EQ(s.ed.TextLines(1), "one");
    EXPECT_EQ(s.ed.TextLines(2), "two");
  }
}

TEST_F(DocumentPair, NamesDifferingInCaseAreOnePair) {
  EXPECT_EQ(ColourFileName("letter.txt"), "letter.at4");
  EXPECT_EQ(ColourFileName("Letter.Txt"), "Letter.AT4");
  s.SetLine(1, "first", Uniform(7));
  WritePair("letter.txt", 1, 1);
  EXPECT_TRUE(s.FileExists("letter.txt"));
  EXPECT_TRUE(s.FileExists("letter.at4"));
  s.SetLine(1, "second", Uniform(14));
  // The other capitals must find the pair already there; otherwise the folder would hold four
  // files.
  WritePair("Letter.Txt", 1, 1);
  EXPECT_EQ(FilesInFolder(), 2u);
  EXPECT_EQ(ReadTextLines(s.ed, "LETTER.TXT"), 1);
  EXPECT_EQ(ReadColourLines(s.ed, ColourFileName("LETTER.TXT")), 1);
  EXPECT_EQ(s.ed.TextLines(1), "second");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(14));
}

TEST(ColourFileName, IsTheBaseNameBeforeTheFirstDotWithAt4) {
  const std::pair<const char*, const char*> cases[] = {{"AS", "AS.AT4"},
                                                       {"LETTER.TXT", "LETTER.AT4"},
                                                       {"LETTER", "LETTER.AT4"},
                                                       {"a:note.x", "a:note.at4"},
                                                       {"B:todo.txt", "B:todo.at4"},
                                                       {"Todo.txt", "Todo.AT4"},
                                                       {"1990.TXT", "1990.AT4"},
                                                       {"!NOTE", "!NOTE.AT4"}};
  for (auto [name, colourName] : cases) EXPECT_EQ(ColourFileName(name), colourName);
}

TEST_F(DocumentPair, EnsureFileExistsKeepsLinesAndCreatesTheEmptyFile) {
  EnsureFileExists(s.disk, "AS");
  EXPECT_EQ(s.ReadFile("AS"), "\x1a");
  for (const char* old : {"a\r\nb\r\n\x1a", "a\r\nb\r\n"}) {
    s.WriteFile("AS", old);
    EnsureFileExists(s.disk, "AS");
    EXPECT_EQ(s.ReadFile("AS"), "a\r\nb\r\n\x1a");
  }
}

TEST_F(DocumentPair, ReadingStopsAtTheLastSlotOfTheStore) {
  std::string bytes;
  const int last = s.ed.TextLines.Last();
  for (int n = 1; n <= last + 50; ++n) bytes += std::to_string(n) + "\r\n";
  s.WriteFile("LONG", bytes);
  // The 50 lines too many are left out without an error, and the count returned is that of the
  // slots filled. ReadPairLines refuses such a file instead.
  EXPECT_EQ(ReadTextLines(s.ed, "LONG"), last);
  EXPECT_EQ(s.ed.TextLines(last), std::to_string(last));
}

TEST_F(DocumentPair, AMissingFileIsError53) {
  EXPECT_EQ(ErrorOf([&] { ReadTextLines(s.ed, "NOFILE"); }), Errors::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { ReadColourLines(s.ed, "NOFILE.AT4"); }), Errors::FileNotFound);
}

TEST_F(DocumentPair, ASaveThatFailsPartWayLeavesTheOldFileWhole) {
  s.WriteFile("LETTER", "old\r\n\x1a");
  for (int n = 1; n <= 100; ++n) s.SetLine(n, std::string(80, 'n'), Uniform(7));
  // Full in the middle of the text, and full just when the last byte is in.
  for (std::size_t room : {std::size_t{1000}, std::size_t{100 * 82 + 1}}) {
    // A line takes 82 bytes with its break, so 100 lines and the end mark need 8201. Even with
    // exactly that much room the disk reports full, and the old file must still be in place.
    s.disk.bytesUntilFull = room;
    EXPECT_EQ(ErrorOf([&] { WritePair("LETTER", 1, 100); }), Errors::DiskFull) << room;
    EXPECT_EQ(s.ReadFile("LETTER"), "old\r\n\x1a");
    EXPECT_EQ(FilesInFolder(), 1u);
  }
}

TEST_F(DocumentPair, AWriteProtectedDiskChangesNothing) {
  s.WriteFile("LETTER", "old\r\n\x1a");
  s.disk.writeProtected = true;
  s.SetLine(1, "new", Uniform(7));
  EXPECT_EQ(ErrorOf([&] { WritePair("LETTER", 1, 1); }), Errors::WriteProtected);
  EXPECT_EQ(ErrorOf([&] { EnsureFileExists(s.disk, "AS"); }), Errors::WriteProtected);
  EXPECT_EQ(s.ReadFile("LETTER"), "old\r\n\x1a");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DocumentPair, APairAppendedToGrowsWholeOrNotAtAll) {
  s.WriteFile("ARC", "old\r\n\x1a");
  s.WriteFile("ARC.AT4", "g\r\n\x1a");
  s.SetLine(1, "new", PerCharacter({1, 2, 3}));
  const std::string text = "old\r\nnew\r\n\x1a", colours = "g\r\n\x01\x02\x03\r\n\x1a";
  // Full anywhere in the new bytes of either file (the disk copies the old ones itself).
  for (std::size_t room = 0; room <= 2 * std::string("new\r\n\x1a").size(); ++room) {
    // Each file needs 6 new bytes. With room for 7 to 11 the text is complete and the colours are
    // not, yet the text file must be unchanged too: neither file may be replaced before both are
    // written.
    s.disk.bytesUntilFull = room;
    EXPECT_EQ(ErrorOf([&] { ::WritePair(s.ed, "ARC", 1, 1, VacantSlots::Written, WriteMode::Append); }),
              Errors::DiskFull)
        << room;
    EXPECT_EQ(s.ReadFile("ARC"), "old\r\n\x1a") << room;
    EXPECT_EQ(s.ReadFile("ARC.AT4"), "g\r\n\x1a") << room;
    EXPECT_EQ(FilesInFolder(), 2u) << room;
  }
  // With the limit lifted the same call succeeds: the new line goes in where the old end mark
  // stood, and one mark closes each file.
  s.disk.bytesUntilFull.reset();
  ::WritePair(s.ed, "ARC", 1, 1, VacantSlots::Written, WriteMode::Append);
  EXPECT_EQ(s.ReadFile("ARC"), text);
  EXPECT_EQ(s.ReadFile("ARC.AT4"), colours);
}

TEST_F(DocumentPair, APairReadIntoMemoryRefusesMoreLinesThanAsked) {
  s.WriteFile("PAIR", "a\r\nb\r\nc\r\n\x1a");
  // The byte < is 60 and decodes to colour 10, the "\n" expected below. The fourth colour line, g,
  // has no line of text and is dropped.
  s.WriteFile("PAIR.AT4", "e\r\n<\r\nf\r\ng\r\n\x1a");
  const PairLines lines = ReadPairLines(s.disk, "PAIR", 3);
  EXPECT_EQ(lines.text, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(lines.colours, (std::vector<std::string>{"e", "\n", "f"}));  // no more than the text
  // Three lines against a limit of 2 are an error, not a shortened result.
  EXPECT_EQ(ErrorOf([&] { ReadPairLines(s.disk, "PAIR", 2); }), Errors::LinesDoNotFit);
}

}  // namespace

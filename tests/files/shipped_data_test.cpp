// The shipped data folder: data/emsg is exactly what make_emsg builds from tools/emsg.txt,
// make_emsg refuses a faulty source, the records say what the commands rely on (a report for
// every error, one answer marker in each prompt, free columns where the program writes), and
// data/CUST.QZ is a customisation file in good form with sensible values.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/message_file.h"

namespace fs = std::filesystem;

namespace {

// Both macros are set when the test is compiled, one for the source tree and one for the build
// tree. The generator must have been built before these tests run, because they start the program
// itself.
const fs::path SourceFolder = QUILLBRIGHT_SOURCE_DIR;
const fs::path Generator = fs::path(QUILLBRIGHT_BINARY_DIR) / "make_emsg";

// Binary mode keeps CR LF and byte 26 as they are in the file. A file that cannot be opened reads
// as an empty string, not as an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An existing file is replaced. The stream is a temporary, so it is closed at the end of the
// statement and the generator started next finds the whole content on disk.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Only spaces count as blank, and an empty string is blank too.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// exitCode is -1 when the program could not be started or did not end by a normal exit; messages
// holds what it printed on either stream.
struct GeneratorRun {
  int exitCode;
  std::string messages;
};

// The command goes through the shell, so each path is put in single quotes to keep spaces in it
// together. A path with a single quote of its own would end the quoting early.
GeneratorRun RunGenerator(const std::vector<std::string>& arguments) {
  std::string command = "'" + Generator.string() + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  // popen reads standard output only; without this the fault messages sent to standard error would
  // be missing from the result.
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot start " + Generator.string()};
  std::string messages;
  // A longer line arrives in pieces of up to 255 characters, which the loop joins again.
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) messages += buffer;
  // pclose waits for the program and returns a wait status, not the exit code. A program ended by
  // a signal has no exit code and gives -1, which satisfies neither the tests expecting 0 nor
  // those expecting 1.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, messages};
}

GeneratorRun RunGenerator(const fs::path& source, const fs::path& output) {
  // The braces make one vector argument, so this calls the overload above and not itself.
  return RunGenerator({source.string(), output.string()});
}

// The --document switch selects the other mode, which writes two files from one source: the text
// and its colours.
GeneratorRun RunDocumentGenerator(const fs::path& source, const fs::path& text, const fs::path& colours) {
  return RunGenerator({"--document", source.string(), text.string(), colours.string()});
}

// A fresh folder for the generator's input and output, removed afterwards.
class MakeEmsg : public testing::Test {
 protected:
  // mkdtemp writes the name it chose over the six X characters, so it needs a string it may
  // change. The folder is kept only once it exists, and a failed ASSERT here keeps the test body
  // from running.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "make_emsg_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  // Runs after a failed test as well, so a test may leave its files where they are.
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(MakeEmsg, RebuildsTheShippedMessageFileExactly) {
  const fs::path output = folder / "emsg";
  const GeneratorRun run = RunGenerator(SourceFolder / "tools/emsg.txt", output);
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  // EXPECT_TRUE on the comparison prints just the hint on a mismatch; EXPECT_EQ would print the
  // bytes of both files.
  EXPECT_TRUE(ReadBytes(output) == ReadBytes(SourceFolder / "data/emsg"))
      << "data/emsg is out of date: run ./build/make_emsg tools/emsg.txt data/emsg";
}

// Four records must come out of three numbered lines: record 1 is not in the source and becomes
// blanks, and 004 has a number but no text. The remark and the empty line give nothing, and the CR
// after the glyphs must not end up in the record.
TEST_F(MakeEmsg, PadsEachTextToARecordAndWritesGlyphsAsCodePage437) {
  const std::string full(MessageLength, 'x');
  WriteBytes(folder / "source", "# a remark\n\n002 ░▒█►°\r\n003 " + full + "\n004\n");
  const GeneratorRun run = RunGenerator(folder / "source", folder / "emsg");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  const std::string blanks(MessageLength, ' ');
  // One byte for each glyph, although the five take 14 bytes as UTF-8 in the source. The padding
  // therefore has to be counted after the conversion.
  std::string glyphs = "\xB0\xB1\xDB\x10\xF8";
  glyphs.resize(MessageLength, ' ');
  EXPECT_TRUE(ReadBytes(folder / "emsg") == blanks + glyphs + full + blanks);
}

// The case with a good record 1 before the faulty record 2 shows that a fault further down also
// leaves no output, not even the part already read.
TEST_F(MakeEmsg, RefusesAFaultySourceNamingTheFaultAndWritesNothing) {
  const struct {
    const char* fault;
    std::string source;
    // Looked for anywhere in the output, so it needs to hold only the words that tell this fault
    // from the others.
    const char* named;
  } cases[] = {
      {"a text of 79 characters", "001 " + std::string(79, 'x'), "record 1 is 79 characters"},
      {"a character outside code page 437", "001 ok\n002 costs 5 \xE2\x82\xAC\n", "record 2"},
      {"bytes that are not UTF-8", "001 \xFF\n", "record 1"},
      {"a tab", "001 a\tb\n", "record 1"},
      {"a repeated record", "001 a\n001 b\n", "record 1 is repeated"},
      {"records out of order", "002 a\n001 b\n", "record 1 is repeated or out of order"},
      {"record 0", "000 a\n", "000"},
      {"a record beyond 400", "401 a\n", "401"},
      {"a number of two digits", "12 a\n", ":1: expected a three-digit record number"},
      {"no space after the number", "001a\n", ":1: expected a three-digit record number"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder / "source", c.source);
    const GeneratorRun run = RunGenerator(folder / "source", folder / "emsg");
    EXPECT_EQ(run.exitCode, 1) << c.fault;
    EXPECT_NE(run.messages.find(c.named), std::string::npos) << c.fault << ": " << run.messages;
    // The cases share one folder and none may create this file, so it needs no clearing between
    // them.
    EXPECT_FALSE(fs::exists(folder / "emsg")) << c.fault;
  }
}

TEST_F(MakeEmsg, RebuildsTheShippedDocumentsExactly) {
  const struct {
    const char *source, *text, *colours;
  } documents[] = {{"tools/manual/FRONT.txt", "FRONT", "FRONT.AT4"},
                   {"tools/manual/BACK.txt", "BACK", "BACK.AT4"},
                   {"tools/demo.txt", "demo", "demo.at4"}};
  for (const auto& d : documents) {
    const GeneratorRun run = RunDocumentGenerator(SourceFolder / d.source, folder / "text", folder / "colours");
    ASSERT_EQ(run.exitCode, 0) << run.messages;
    // Only the first entry spells out std::pair; the element type of the list is taken from it.
    // Each document overwrites the two files made for the one before.
    for (auto [made, shipped] : {std::pair{"text", d.text}, {"colours", d.colours}})
      EXPECT_TRUE(ReadBytes(folder / made) == ReadBytes(SourceFolder / "data" / shipped))
          << "data/" << shipped << " is out of date: run make data";
  }
}

// An empty source line becomes a line of one space, and spaces at the end of a line are dropped.
// "{}" returns to the colour set by @colour, "{{" stands for one brace, and "\#" keeps a line from
// being a remark. The two ~P lines at the end enclose the empty Esc page.
TEST_F(MakeEmsg, MarksUpTextAndColoursOfADocument) {
  WriteBytes(folder / "source",
             "# a remark\n"
             "plain, white\n"
             "@colour yellow\n"
             "\n"
             "a {red}red{} word  \n"
             "{14}x{blink lightcyan}y{{z\n"
             "\\# not a remark\n"
             "@page F1\n"
             "░ on page 1\n"
             "@page Esc\n");
  const GeneratorRun run = RunDocumentGenerator(folder / "source", folder / "text", folder / "colours");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  EXPECT_EQ(ReadBytes(folder / "text"),
            "plain, white\r\n \r\na red word\r\nxy{z\r\n# not a remark\r\n~P\r\n\xB0 on page 1\r\n~P\r\n~P\r\n\x1A");
  // The ten characters of "a red word": two in yellow (14), three in red (4), five in yellow
  // again, counting the space before "word".
  const std::string perCharacter = std::string("\x0E\x0E") + "\x04\x04\x04" + "\x0E\x0E\x0E\x0E\x0E";
  // A line of a single colour is one byte, 100 plus the colour: "k" is 107 for colour 7, "r" is
  // 114 for 14. In the mixed line blink adds 16, so lightcyan 11 becomes 27, or 0x1B.
  EXPECT_EQ(ReadBytes(folder / "colours"), "k\r\nr\r\n" + perCharacter + "\r\n\x0E\x1B\x1B\x1B\r\nr\r\nr\r\nr\r\nr\r\nr\r\n\x1A");
}

// Both pages are filled up with lines of one space, the last page too: one line and two lines of
// text give 2 x 21 = 42 lines.
TEST_F(MakeEmsg, FillsEachScreenPageOfADocumentToTwentyOneLines) {
  WriteBytes(folder / "source", "@screen\none\n@screen\na\nb\n");
  ASSERT_EQ(RunDocumentGenerator(folder / "source", folder / "text", folder / "colours").exitCode, 0);
  const std::string text = ReadBytes(folder / "text");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 42);
  std::string firstPage = "one\r\n";
  for (int n = 2; n <= 21; ++n) firstPage += " \r\n";
  EXPECT_EQ(text.substr(0, firstPage.size() + 6), firstPage + "a\r\nb\r\n");
}

// Several cases sit one step past a limit: colour 32 where 31 is the highest, 81 characters where
// 80 fit, 22 lines on a screen page of 21. The number between the colons is the line of the source
// where the fault was found.
TEST_F(MakeEmsg, RefusesAFaultyDocumentNamingTheLineAndWritesNothing) {
  const struct {
    const char* fault;
    std::string source;
    const char* named;
  } cases[] = {
      {"an unknown colour", "ok\n{purple}x\n", ":2: \"purple\" is not a colour"},
      {"a colour beyond 31", "{32}x\n", ":1: \"32\" is not a colour"},
      {"a tag left open", "a {red b\n", ":1: a { without its }"},
      {"a line of 81 characters", std::string(81, 'x') + "\n", ":1: a line of 81 characters"},
      {"a page mark as text", "~P\n", ":1: a line reading ~P"},
      {"an unknown key", "@page F11\n", ":1: \"F11\" is not the name of a key"},
      {"a key with two pages", "@page F1\n@page F1\n", ":2: F1 has a page already"},
      {"an unknown directive", "@colours red\n", ":1: unknown directive @colours"},
      {"pages and screens mixed", "@page F1\n@screen\n", ":2: @page and @screen"},
      {"a screen page too long", "@screen\n" + std::string(22, '\n') + "@screen\n", "a screen page of 22 lines"},
      {"a character code page 437 lacks", "costs 5 \xE2\x82\xAC\n", ":1: not UTF-8"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder / "source", c.source);
    const GeneratorRun run = RunDocumentGenerator(folder / "source", folder / "text", folder / "colours");
    EXPECT_EQ(run.exitCode, 1) << c.fault;
    EXPECT_NE(run.messages.find(c.named), std::string::npos) << c.fault << ": " << run.messages;
    EXPECT_FALSE(fs::exists(folder / "text")) << c.fault;
    EXPECT_FALSE(fs::exists(folder / "colours")) << c.fault;
  }
}

// Position n of the table belongs to the nth @page line, and text before the first one is passed
// over. The codes are the PC's extended key codes: F2 is 60, the character "<", and Alt-D is 32, a
// space. The name pages.txt is found beside the source, as the test never changes its working
// folder.
TEST_F(MakeEmsg, BuildsAKeyTableFromTheKeysOfTheManualPages) {
  WriteBytes(folder / "pages.txt", "front matter\n@page F2\none\n@page Tab\ntwo\n@page Alt-D\nthree\n");
  WriteBytes(folder / "source", "002 @keys pages.txt\n");
  const GeneratorRun run = RunGenerator(folder / "source", folder / "emsg");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  // Tab has a fixed page: its position, and those after the last page, repeat the first code.
  std::string table = "<< ";
  // The rest is filled with the first code and not with blanks, since a blank would read as Alt-D.
  table.resize(MessageLength, '<');
  EXPECT_TRUE(ReadBytes(folder / "emsg") == std::string(MessageLength, ' ') + table);

  // The first page has to supply the code that fills the other positions, so Tab, which has none
  // in the table, cannot come first.
  for (const auto& [pages, named] : {std::pair<std::string, const char*>{"@page Tab\n@page F1\n", "the first page must be"},
                                     {"@page F99\n", "pages.txt:1: \"F99\" is not the name of a key"}}) {
    // The source file stays as it was; only the pages it refers to change.
    WriteBytes(folder / "pages.txt", pages);
    const GeneratorRun faulty = RunGenerator(folder / "source", folder / "bad");
    EXPECT_EQ(faulty.exitCode, 1) << named;
    EXPECT_NE(faulty.messages.find(named), std::string::npos) << faulty.messages;
  }
}

// Every error number the program raises; each must have a report of its own.
constexpr int RaisedErrors[] = {5,  6,  7,  9,  11, 14, 24, 25, 27, 50, 52, 53, 54,
                                55, 57, 58, 61, 62, 63, 64, 67, 68, 70, 71, 72};
// Records in the error range that are not error reports: key-help lines and two prompts.
const std::set<int> NotReports = {43, 44, 45, 46, 47, 48, 49, 56, 59};

// Each prompt and the columns its answer needs after the marker. 115 is followed by the loaded
// name and a new name; 136 by the last line's number and then the line asked for.
constexpr struct {
  int record;
  // Columns to keep free after the marker; with 14, the marker may stand in column 65 at the
  // latest.
  int room;
} Prompts[] = {{56, 6},   {59, 6},   {108, 1},  {109, 14}, {111, 25}, {112, 1},  {113, 25},
               {114, 1},  {115, 29}, {127, 14}, {128, 14}, {129, 14}, {133, 6},  {134, 6},
               {135, 6},  {136, 11}, {137, 25}, {138, 6},  {139, 6},  {149, 1}};

class ShippedMessages : public testing::Test {
 protected:
  // Records count from 1 and have no separators, so record n starts at (n - 1) * MessageLength.
  // One past the end reads as blanks: substr would throw for a start beyond the size, and this way
  // the wording checks fail with a record number instead.
  std::string Record(int number) const {
    const auto start = static_cast<std::size_t>(number - 1) * MessageLength;
    if (start >= file.size()) return std::string(MessageLength, ' ');
    return file.substr(start, MessageLength);
  }
  // googletest makes a new fixture object for each test, so each test reads the file afresh.
  const std::string file = ReadBytes(SourceFolder / "data/emsg");
};

TEST_F(ShippedMessages, HoldsWholeRecordsUpToTheLastHelpPage) {
  // A record is found by its position alone, so one byte too many or too few would shift all the
  // records after it.
  EXPECT_EQ(file.size() % MessageLength, 0u);
  EXPECT_GE(file.size() / MessageLength, 282u);
  // The start refuses a message file that ends before the last record the program reads.
  EXPECT_EQ(file.size() / MessageLength, static_cast<std::size_t>(LastMessageRecord));
}

TEST_F(ShippedMessages, EveryErrorReportTellsWhatHappenedAndWaitsForAKey) {
  for (int number = 1; number <= 76; ++number) {
    if (NotReports.contains(number)) continue;
    EXPECT_NE(Record(number).find("Hit any key"), std::string::npos) << "record " << number;
  }
  // Numbers outside RaisedErrors may carry the general "Unexpected error" text; those in it may
  // not.
  for (int number : RaisedErrors)
    EXPECT_EQ(Record(number).find("Unexpected error"), std::string::npos) << "record " << number;
}

TEST_F(ShippedMessages, EachPromptHasOneMarkerWithRoomForTheAnswerAfterIt) {
  for (const auto& prompt : Prompts) {
    const std::string text = Record(prompt.record);
    const auto marker = text.find(PromptMarker);
    // Must stop the test: the checks below calculate with the marker's position, and npos + 1
    // wraps round to 0.
    ASSERT_NE(marker, std::string::npos) << "record " << prompt.record;
    EXPECT_EQ(text.find(PromptMarker, marker + 1), std::string::npos) << "record " << prompt.record;
    // The answer is typed from the column after the marker and must end by column 79.
    const int markerColumn = static_cast<int>(marker) + 1;
    // With room for 6, a marker in column 73 is the last that fits: the answer then fills columns
    // 74 to 79.
    EXPECT_LE(markerColumn + prompt.room, 79) << "record " << prompt.record;
    EXPECT_TRUE(IsBlank(text.substr(marker + 1))) << "record " << prompt.record;
  }
}

TEST_F(ShippedMessages, OnlyPromptsCarryTheMarker) {
  std::set<int> prompts;
  for (const auto& prompt : Prompts) prompts.insert(prompt.record);
  // 282 is the last record of the last help page, the one that starts at 260.
  for (int number = 1; number <= 282; ++number) {
    if (prompts.contains(number) || number == 92 || number == 93) continue;  // 92, 93 hold key codes
    EXPECT_EQ(Record(number).find(PromptMarker), std::string::npos) << "record " << number;
  }
}

TEST_F(ShippedMessages, KeyHelpStartUpTextAndNoticesAreWorded) {
  std::vector<int> worded = {91, 92, 93, 101, 102, 103, 104, 105, 106, 123, 124, 126, 131};
  for (int number = 43; number <= 49; ++number) worded.push_back(number);
  for (int number = 140; number <= 148; ++number) worded.push_back(number);
  for (int number : worded) EXPECT_FALSE(IsBlank(Record(number))) << "record " << number;

  // The eleven records are joined, so the words may stand in whichever of them the layout puts
  // them.
  std::string startUpText;
  for (int number = 77; number <= 87; ++number) startUpText += Record(number);
  EXPECT_NE(startUpText.find("Quillbright"), std::string::npos);
  EXPECT_NE(startUpText.find("any key"), std::string::npos);
}

TEST_F(ShippedMessages, EachHelpPageIsWordedAndEndsBeforeTheNextBegins) {
  constexpr int starts[] = {151, 167, 188, 210, 232, 245, 260, 283};  // 283: past the last page
  for (std::size_t i = 0; i + 1 < std::size(starts); ++i) {
    EXPECT_FALSE(IsBlank(Record(starts[i]))) << "page " << starts[i];
    // A page ends at its ~P line or after 23 lines. Page 151 must have its mark by record 167,
    // while the last page, 260 to 282, has the full 23 records and can do without one.
    int end = starts[i];
    while (end < starts[i] + 23 && !Record(end).starts_with("~P")) ++end;
    EXPECT_LE(end, starts[i + 1]) << "page " << starts[i] << " runs into the next";
  }
}

TEST_F(ShippedMessages, ColumnsThatTheProgramWritesIntoAreFree) {
  // Alt-F7 leaves the cursor in column 40 of the preset line, ready for typing.
  EXPECT_EQ(Record(91)[39], ' ');
  // Ctrl-F7 writes the number of archived lines (up to " 9999 ") over columns 5 to 10; a
  // fifth digit moves the words after them on by one.
  EXPECT_TRUE(IsBlank(Record(131).substr(4, 6)));
  // Index 10 is column 11: the words begin directly after the six free columns.
  EXPECT_NE(Record(131)[10], ' ');
}

// The lines of the shipped CUST.QZ, from line 1, without their CR LF.
std::vector<std::string> CustomisationLines() {
  std::string bytes = ReadBytes(SourceFolder / "data/CUST.QZ");
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const auto end = bytes.find("\r\n", start);
    // An unfinished last line is dropped here; the next test is the one that reports a file not
    // ending in CR LF.
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(ShippedCustomisation, IsLinesEndedByCrLfWithAtMostAFinalByte26) {
  std::string bytes = ReadBytes(SourceFolder / "data/CUST.QZ");
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  ASSERT_TRUE(bytes.ends_with("\r\n"));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A CR LF pair is stepped over as a whole, so the check below meets only a CR or LF that
    // stands alone, or a byte 26 before the end.
    if (bytes.compare(i, 2, "\r\n") == 0) {
      ++i;
      continue;
    }
    EXPECT_TRUE(bytes[i] != '\r' && bytes[i] != '\n' && bytes[i] != '\x1A') << "byte " << i;
  }
  EXPECT_GE(CustomisationLines().size(), 35u);
}

TEST(ShippedCustomisation, NumberLinesHoldOneWholeNumberInASensibleRange) {
  const struct {
    // Counted from 1, as in the file; the vector index is one less.
    int line;
    int low, high;
  } numbers[] = {
      {8, 1, 32767},         // AutoSaveLimit
      {9, 24, 1249},         // Capacity: a page of 21 rows and the reserve of 3; shipped small
      {10, 1, 32767},        // PageSize
      {11, 0, 32767},        // FlashDelay
      {12, 1, 1249},         // PageStep
      {13, 0, 7},            // ScreenColour, as Alt-C allows it
      {14, 1, 15},           // DefaultColour
      {15, -32768, 32767},   // read, not used
      {16, -32768, 32767},   // read, not used
      {17, 2, 80},           // ReformatRightMargin
      {18, -32768, 32767},   // ReformatJustify
      {20, -32768, 32767},   // MaintLevel
      {25, 0, 31},           // MarkColour
      {34, 0, 32767},        // DemoPause
  };
  const std::vector<std::string> lines = CustomisationLines();
  ASSERT_GE(lines.size(), 35u);
  for (const auto& n : numbers) {
    const std::string& text = lines[static_cast<std::size_t>(n.line - 1)];
    const char* first = text.data();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over. An empty
    // line is not dereferenced and fails the conversion below.
    if (first != text.data() + text.size() && *first == '+') ++first;
    int value = 0;
    // The end pointer must reach the end of the line, so "12a" or "12 " is refused as well as a
    // number too large for an int.
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    ASSERT_TRUE(error == std::errc() && end == text.data() + text.size())
        << "line " << n.line << ": " << text;
    EXPECT_GE(value, n.low) << "line " << n.line;
    EXPECT_LE(value, n.high) << "line " << n.line;
  }
}

TEST(ShippedCustomisation, TextLinesSuitTheirUse) {
  const std::vector<std::string> lines = CustomisationLines();
  ASSERT_GE(lines.size(), 35u);
  const std::string& ruler = lines[22];
  const std::string& lineStore = lines[26];
  const std::string& title = lines[32];

  // Tab never reaches column 1 and Alt-F1 refuses a ruler that begins with "+".
  EXPECT_EQ(ruler.find_first_not_of(" +"), std::string::npos);
  ASSERT_NE(ruler.find('+'), std::string::npos);
  // A ruler such as "    +   +" passes; "+   +" does not.
  EXPECT_GT(ruler.find('+'), 0u);
  EXPECT_LE(ruler.size(), 80u);
  EXPECT_LE(lineStore.size(), 80u);
  // A title beginning with "-" drops the page headers; one shorter than 2 is not centred.
  const std::string shownTitle = title.substr(std::min(title.find_first_not_of(' '), title.size()));
  // A title of spaces only gets here as an empty string and fails this check; without std::min,
  // substr would be given npos and throw.
  EXPECT_GE(shownTitle.size(), 2u);
  EXPECT_FALSE(shownTitle.starts_with("-"));
}

// The lines of a shipped file, without their CR LF and the closing byte 26.
std::vector<std::string> ShippedLines(const char* name) {
  std::string bytes = ReadBytes(SourceFolder / "data" / name);
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  std::vector<std::string> lines;
  // Empty lines are kept as empty strings, so the number of lines stays true; text after the last
  // CR LF is dropped.
  for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

TEST(ShippedDemonstration, IsWholePagesEnoughForAReplayAndTellsHowToEndIt) {
  const std::vector<std::string> text = ShippedLines("demo"), colours = ShippedLines("demo.at4");
  EXPECT_EQ(text.size() % 21, 0u);
  // Four pages are 84 lines. This also catches a missing or empty file, whose 0 lines pass the
  // remainder check above.
  EXPECT_GE(text.size() / 21, 4u);
  // Each line of text needs its own colour line, also the blank ones that fill a page.
  EXPECT_EQ(colours.size(), text.size());
  std::string firstPage;
  // The checks above do not stop the test, so the loop also has to end with a file shorter than
  // one page.
  for (std::size_t n = 0; n < 21 && n < text.size(); ++n) firstPage += text[n];
  EXPECT_NE(firstPage.find("any key"), std::string::npos);
}

}  // namespace

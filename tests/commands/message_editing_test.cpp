/*
 * Checks Alt-R, which loads the records of the message file into the document as lines, and Alt-W,
 * which writes the lines back as a message file in the working folder. Records have a fixed length
 * and no line ends, so record n starts at byte (n - 1) * MessageLength, and the tests compare the
 * written bytes at those places. The customisation, and a message file of the test's own where it
 * uses one, must be in place before the session boots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/message_file.h"
#include "support/editor_test.h"

namespace {

const std::string Vacant(1, static_cast<char>(176));

// The text must not be longer than MessageLength, or the unsigned subtraction wraps round to a
// huge count.
std::string Record(const std::string& text) { return text + std::string(MessageLength - text.size(), ' '); }

std::string Shipped() {
  std::ifstream in(ShippedDataFolder() / "emsg", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message file of the working folder, whichever case its name has.
std::string WorkingMessageFile(const Session& s) { return s.ReadFile(s.FileExists("emsg") ? "emsg" : "EMSG"); }

class MessageEditing : public testing::Test {
 protected:
  void Boot(int maintLevel, int capacity = 1249) {
    s.Customise({{9, std::to_string(capacity)}, {20, std::to_string(maintLevel)}});
    s.Boot();
  }
  // The records of a message file of the working folder, before the session reads it.
  void WorkingFile(int records, const std::string& rest = "") {
    // What is passed as rest follows the last whole record without being filled up, so a file can
    // end in the middle of a record.
    std::string bytes;
    for (int n = 1; n <= records; ++n) bytes += Record("record " + std::to_string(n));
    s.WriteFile("emsg", bytes + rest);
  }
  Session s;
};

TEST_F(MessageEditing, BelowMaintenanceLevel5BothKeysOnlyBeep) {
  Boot(4);
  s.SetLine(1, "my text", Uniform(7));
  for (const char* key : {"Alt-R", "Alt-W"}) {
    const int beeps = s.console.Beeps();
    s.Press({key});
    EXPECT_EQ(s.console.Beeps(), beeps + 1) << key;
  }
  EXPECT_EQ(s.ed.TextLines(1), "my text");
  EXPECT_FALSE(s.FileExists("emsg"));
  EXPECT_FALSE(s.FileExists("EMSG"));
}

TEST_F(MessageEditing, AltRLoadsRecordsAsStoredAndAltWWritesThemBackInTheWorkingFolder) {
  Boot(5);
  // A line beyond the loaded records and a page away from the top let the checks show that Alt-R
  // empties the rest of the store and returns to the first line.
  s.SetLine(400, "not a record", Uniform(7));
  s.ed.TopOffset = 40;
  s.Press({"Alt-R"});
  EXPECT_EQ(s.ed.TopOffset, 0);
  EXPECT_EQ(s.ed.TextLines(124).size(), 78u);
  EXPECT_EQ(s.ed.TextLines(124), ReadMessage(s.ed, 124));
  EXPECT_EQ(s.ed.TextLines(300), std::string(78, ' '));  // past the shipped records: blanks
  EXPECT_EQ(s.ed.TextLines(301), Vacant);
  EXPECT_EQ(s.ed.TextLines(400), Vacant);

  s.SetLine(124, "Goodbye.", Uniform(7));
  s.Press({"Alt-W"});
  const std::string written = WorkingMessageFile(s);
  std::string expected = Shipped();
  // Taking the larger size only ever lengthens the expected bytes with blanks, and never cuts
  // records after the 300th.
  expected.resize(std::max<std::size_t>(expected.size(), 300 * MessageLength), ' ');  // later records kept
  expected.replace(123 * MessageLength, MessageLength, Record("Goodbye."));
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
  EXPECT_TRUE(written == expected) << "only record 124 differs, in a file of at least 300 records";
  EXPECT_TRUE(Shipped().substr(123 * MessageLength, 8) != "Goodbye.") << "the installed file stays as it was";
  EXPECT_EQ(ReadMessage(s.ed, 124), Record("Goodbye."));
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST_F(MessageEditing, AltWCutsAndFillsEveryRecordTo78AndKeepsLaterRecords) {
  // Two whole records and a piece of four characters follow the last one that can be edited. The
  // piece is filled up to a full record when written, which makes the size LastMessageRecord + 3
  // records.
  WorkingFile(LastMessageRecord + 2, "half");
  Boot(5);
  s.Press({"Alt-R"});
  s.SetLine(1, std::string(80, 'L'), Uniform(7));
  s.SetLine(2, "short", Uniform(7));
  // A vacant slot is written as a blank record, not as its mark.
  s.SetLine(3, Vacant, Uniform(7));
  s.Press({"Alt-W"});
  const std::string written = WorkingMessageFile(s);
  ASSERT_EQ(written.size(), (LastMessageRecord + 3u) * MessageLength);
  EXPECT_EQ(written.substr(0, MessageLength), std::string(78, 'L'));
  EXPECT_EQ(written.substr(MessageLength, MessageLength), Record("short"));
  EXPECT_EQ(written.substr(2 * MessageLength, MessageLength), Record(""));
  EXPECT_EQ(written.substr(300 * MessageLength, MessageLength), Record("record 301"));
  EXPECT_EQ(written.substr((LastMessageRecord + 2u) * MessageLength), Record("half"));
}

TEST_F(MessageEditing, ASmallStoreEditsTheRecordsUpToItsReserve) {
  WorkingFile(LastMessageRecord);
  // Of 190 slots the last three are the reserve, so 187 is the last record loaded; those from 188
  // on must come from the old file when Alt-W writes.
  Boot(5, 190);
  s.Press({"Alt-R"});
  EXPECT_EQ(s.ed.TextLines(187), Record("record 187"));
  EXPECT_EQ(s.ed.TextLines(188), Vacant);
  s.SetLine(187, "changed", Uniform(7));
  s.Press({"Alt-W"});
  const std::string written = WorkingMessageFile(s);
  ASSERT_EQ(written.size(), std::size_t{LastMessageRecord} * MessageLength);
  EXPECT_EQ(written.substr(186 * MessageLength, MessageLength), Record("changed"));
  EXPECT_EQ(written.substr(187 * MessageLength, MessageLength), Record("record 188"));
  EXPECT_EQ(written.substr(299 * MessageLength, MessageLength), Record("record 300"));
}

TEST_F(MessageEditing, AFailedWriteLeavesTheOldFileWhole) {
  WorkingFile(LastMessageRecord);
  Boot(5);
  const std::string before = WorkingMessageFile(s);
  s.Press({"Alt-R"});
  s.SetLine(5, "changed", Uniform(7));
  // So few bytes hold less than 13 records of 78, so the disk fills up partway through the write.
  s.disk.bytesUntilFull = 1000;
  s.Press({"Alt-W"});
  s.disk.bytesUntilFull.reset();
  EXPECT_EQ(s.Text(22, 1, 9), "record 61");  // the report of error 61, from that very file
  s.Press({"Enter"});
  EXPECT_TRUE(WorkingMessageFile(s) == before);
  // The edit is still in the store after the failure, so it is not lost with the write.
  EXPECT_EQ(s.ed.TextLines(5), "changed");
}

}  // namespace

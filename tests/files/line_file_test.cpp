/*
 * These tests pin how lines are split on reading and how they are ended, appended and put in place
 * on writing. The reader tests feed a LineReader from in-memory InputFile classes, so that each
 * test decides how many bytes a read returns, and collect lines until Ended() is true. The writer
 * tests go through a Session's disk and compare the file NOTE byte for byte. A writer's lines
 * count only once Close() has run.
 */
#include "files/line_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/error_number.h"
#include "support/session.h"

namespace {

// The bytes of a string, handed out at most `step` bytes per read.
class StringFile : public InputFile {
 public:
  StringFile(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // At the end the third limit is 0, so Read returns 0 bytes. at_ never passes the size, which
    // keeps the unsigned subtraction from wrapping.
    const std::size_t n = std::min({size, step_, bytes_.size() - at_});
    std::copy_n(bytes_.data() + at_, n, buffer);
    at_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t step_, at_ = 0;
};

// `length` bytes "x" without a line end, then a short line; nothing of it is held in memory.
class HugeLineFile : public InputFile {
 public:
  explicit HugeLineFile(std::size_t length) : left_(length) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // The exchange leaves an empty view behind, so the tail is handed out once and the next call
    // returns 0. The buffer must take its 9 bytes in that single read.
    if (left_ == 0) return std::exchange(tail_, std::string_view()).copy(buffer, size);
    const std::size_t n = std::min(size, left_);
    std::fill_n(buffer, n, 'x');
    left_ -= n;
    return n;
  }

 private:
  std::size_t left_;
  std::string_view tail_ = "\r\nnext\r\n\x1a";
};

std::vector<std::string> ReadAll(LineReader& reader) {
  std::vector<std::string> lines;
  while (!reader.Ended()) lines.push_back(reader.ReadLine());
  return lines;
}

using Lines = std::vector<std::string>;

// CR LF counts as one line end, while any other CR or LF ends a line by itself: "ok\r\r\n" gives
// "ok" and then an empty line.
TEST(LineReader, SplitsLinesAtCrCrLfAndLfAndStopsAtByte26) {
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"Hi\r\nok\r\n\x1a", {"Hi", "ok"}},
      {"Hi\r\nok\r\n", {"Hi", "ok"}},  // no final byte 26
      {"Hi\r\nok", {"Hi", "ok"}},      // nor a last line end
      {"Hi\nok\n", {"Hi", "ok"}},      // LF only, as today's tools write
      {"Hi\rok\r", {"Hi", "ok"}},      // CR only
      {"Hi\r\n\nok\r\r\n", {"Hi", "", "ok", ""}},
      {"\r\n", {""}},
      {"\x1a", {}},
      {"", {}},
      {"Hi\x1a", {"Hi"}},
      {"Hi\r\n\x1aold\r\nlines\r\n", {"Hi"}},  // nothing after the 26 is read
      {std::string("\xb0\r\n\0\x7f\xff\r\n", 8), {"\xb0", std::string("\0\x7f\xff", 3)}},
  };
  for (const auto& c : cases)
    for (std::size_t step : {std::size_t{1}, std::size_t{2}, c.bytes.size() + 1}) {
      // Short reads can part a CR from its LF, as step 1 always does; the longest step hands over
      // all the bytes at once.
      LineReader reader(std::make_unique<StringFile>(c.bytes, step));
      EXPECT_EQ(ReadAll(reader), c.lines) << testing::PrintToString(c.bytes) << " in reads of " << step;
    }
}

TEST(LineReader, ReadingPastTheEndIsError62) {
  LineReader reader(std::make_unique<StringFile>("last\x1a", 100));
  EXPECT_EQ(reader.ReadLine(), "last");
  EXPECT_TRUE(reader.Ended());
  EXPECT_THROW(reader.ReadLine(), ErrorNumber);
}

TEST(LineReader, AHugeLineKeepsOnlyItsFirstBytes) {
  LineReader reader(std::make_unique<HugeLineFile>(std::size_t{20} << 20));
  // The line is 20 MiB long. What exceeds MaxLineBytes is dropped up to the line end, so the
  // following line is "next" and not a remainder.
  EXPECT_EQ(reader.ReadLine(), std::string(MaxLineBytes, 'x'));
  EXPECT_EQ(ReadAll(reader), Lines{"next"});
}

class LineWriterTest : public testing::Test {
 protected:
  void Write(const Lines& lines, WriteMode mode) {
    LineWriter writer(s.disk, "NOTE", mode);
    for (const auto& line : lines) writer.WriteLine(line);
    writer.Close();
  }
  Session s;
};

TEST_F(LineWriterTest, EndsEveryLineWithCrLfAndTheFileWithByte26) {
  Write({"one", "", "\xb0"}, WriteMode::Create);
  EXPECT_EQ(s.ReadFile("NOTE"), "one\r\n\r\n\xb0\r\n\x1a");
  Write({}, WriteMode::Create);
  EXPECT_EQ(s.ReadFile("NOTE"), "\x1a");
}

TEST_F(LineWriterTest, AppendingReplacesTheOldEndMark) {
  for (const std::string old : {"old\r\n\x1astale\r\n", "old\r\n", ""}) {
    s.WriteFile("NOTE", old);
    Write({"new"}, WriteMode::Append);
    // Without a byte 26 find() gives npos and the whole old text is kept; with one, "stale" behind
    // it goes too.
    EXPECT_EQ(s.ReadFile("NOTE"), old.substr(0, old.find('\x1a')) + "new\r\n\x1a") << testing::PrintToString(old);
  }
  std::filesystem::remove(s.folder / "NOTE");
  Write({"first"}, WriteMode::Append);
  EXPECT_EQ(s.ReadFile("NOTE"), "first\r\n\x1a");
}

TEST_F(LineWriterTest, NothingReachesTheFileBeforeClose) {
  s.WriteFile("NOTE", "old\r\n\x1a");
  {
    LineWriter writer(s.disk, "NOTE", WriteMode::Create);
    writer.WriteLine(std::string(100000, 'n'));
  }
  EXPECT_EQ(s.ReadFile("NOTE"), "old\r\n\x1a");
  // NOTE is the only entry in the folder, so a writer dropped without Close() leaves no work file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.folder), std::filesystem::directory_iterator()), 1);
  LineWriter writer(s.disk, "NOTE", WriteMode::Create);
  writer.Close();
  EXPECT_THROW(writer.WriteLine("late"), ErrorNumber);
}

}  // namespace

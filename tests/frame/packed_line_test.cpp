#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/line_pool.h"
#include "frame/packed_line.h"

namespace {

// The sizes on each side of the bounds: in place up to 7, a cell of the pool in steps of 4 up
// to 128, a block of its own beyond.
constexpr std::size_t Sizes[] = {0, 1, 6, 7, 8, 9, 12, 13, 17, 75, 76, 80, 81, 127, 128, 129, 160, 4096};

// Bytes of every size a slot meets, each assigned over every other, copied, moved and
// swapped: each keeps exactly its bytes, NULs and bytes above 127 included.
TEST(PackedLine, KeepsItsBytesThroughEveryChange) {
  std::vector<std::string> samples;
  for (const std::size_t size : Sizes) {
    std::string bytes(size, 'a');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 37 + size) % 256);
    samples.push_back(bytes);
  }
  for (const std::string& first : samples) {
    for (const std::string& second : samples) {
      PackedLine line(first);
      ASSERT_EQ(line.View(), first) << first.size();
      line.Assign(second);
      ASSERT_EQ(line.View(), second) << first.size() << " then " << second.size();
      line.Assign(line.View().substr(line.size() / 2));  // from its own bytes
      ASSERT_EQ(line.View(), second.substr(second.size() / 2)) << second.size();
      PackedLine other(first);
      swap(line, other);
      ASSERT_EQ(line.View(), first);
      ASSERT_EQ(other.View(), second.substr(second.size() / 2));
      PackedLine copy = line;
      PackedLine moved = std::move(other);
      other = copy;
      const PackedLine& itself = copy;
      copy = itself;
      ASSERT_EQ(copy.View(), first);
      ASSERT_EQ(other.View(), first);
      ASSERT_EQ(moved.View(), second.substr(second.size() / 2));
    }
  }
}

// What a line takes besides its 8 bytes: nothing in place, the bytes rounded up to 4 in the
// pool, and a block with its size in front beyond.
TEST(PackedLine, TakesItsBytesRoundedUpToACell) {
  for (const std::size_t size : Sizes) {
    const PackedLine line(std::string(size, 'x'));
    const std::size_t heap = line.HeapBytes();
    if (size <= 7) EXPECT_EQ(heap, 0u) << size;
    else if (size <= 128) EXPECT_EQ(heap, (size + 3) / 4 * 4) << size;
    else EXPECT_EQ(heap, 8 + (size + 15) / 16 * 16) << size;
  }
}

// A cell is kept while it has room, and not more than a few steps past the bytes; a freed
// cell is the next line's of its size.
TEST(PackedLine, KeepsACellWithRoomAndReusesAFreedOne) {
  const PackedLine held(std::string(40, 'h'));  // a cell in use throughout
  PackedLine line(std::string(80, 'x'));
  const char* const cell = line.View().data();
  line.Assign(std::string(65, 'y'));
  EXPECT_EQ(line.View().data(), cell);
  EXPECT_EQ(line.HeapBytes(), 80u);
  line.Assign(line.View().substr(1));  // 64: a cell of its own
  EXPECT_NE(line.View().data(), cell);
  EXPECT_EQ(line.View(), std::string(64, 'y'));
  EXPECT_EQ(line.HeapBytes(), 64u);
  const std::size_t inUse = line_pool::CellsInUse();
  PackedLine next(std::string(77, 'z'));
  EXPECT_EQ(next.View().data(), cell);
  EXPECT_EQ(line_pool::CellsInUse(), inUse + 1);
  next.Assign("short");
  EXPECT_EQ(line_pool::CellsInUse(), inUse);
}

// The chunks of many lines go back once no line holds a cell, all but one.
TEST(PackedLine, GivesBackThePoolWhenNoCellIsInUse) {
  if (line_pool::CellsInUse() != 0) GTEST_SKIP() << "cells held from before";
  std::vector<PackedLine> lines(4000, PackedLine(std::string(75, 'x')));
  EXPECT_GE(line_pool::Chunks(), 4u);
  EXPECT_EQ(line_pool::CellsInUse(), lines.size());
  lines.clear();
  EXPECT_EQ(line_pool::CellsInUse(), 0u);
  EXPECT_EQ(line_pool::Chunks(), 1u);
  EXPECT_EQ(PackedLine(std::string(75, 'y')).View(), std::string(75, 'y'));
}

}  // namespace

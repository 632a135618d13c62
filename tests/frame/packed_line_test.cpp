#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/packed_line.h"

namespace {

// Bytes of every size class a slot meets, each assigned over every other, copied, moved and
// swapped: each keeps exactly its bytes, NULs and bytes above 127 included.
TEST(PackedLine, KeepsItsBytesThroughEveryChange) {
  std::vector<std::string> samples;
  for (const std::size_t size : {0, 1, 6, 7, 8, 15, 16, 17, 75, 80, 81, 160, 4096}) {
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

// Short contents take no heap; a line of 75 takes one small block, kept while it has room.
TEST(PackedLine, ShortLinesTakeNoHeap) {
  for (const std::size_t size : {0, 1, 7}) EXPECT_EQ(PackedLine(std::string(size, 'x')).HeapBytes(), 0u) << size;
  PackedLine line(std::string(75, 'x'));
  const std::size_t heap = line.HeapBytes();
  EXPECT_GT(heap, 75u);
  EXPECT_LE(heap, 96u);
  line.Assign(std::string(79, 'y'));
  EXPECT_EQ(line.HeapBytes(), heap);
  line.Assign(std::string(1, 'z'));
  EXPECT_EQ(line.HeapBytes(), 0u);
}

}  // namespace

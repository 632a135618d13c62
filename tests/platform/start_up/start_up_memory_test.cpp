// The stack a deep call once took is no longer resident after the release, and what lives on
// the stack above the caller and in the heap is untouched by it.
#include "platform/start_up/start_up_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The resident KB of the main thread's stack.
long ResidentStackKb() {
  std::ifstream smaps("/proc/self/smaps");
  bool inStack = false;
  for (std::string line; std::getline(smaps, line);) {
    if (line.find(" [stack]") != std::string::npos) inStack = true;
    else if (inStack && line.starts_with("Rss:")) return std::stol(line.substr(4));
  }
  return -1;
}

// Writes `kb` KB of stack below the caller, as ncurses' reader does.
[[gnu::noinline]] int TouchStack(int kb) {
  volatile char buffer[64 * 1024];
  std::memset(const_cast<char*>(buffer), 1, sizeof buffer);
  return kb > 64 ? TouchStack(kb - 64) + buffer[100] : buffer[200];
}

TEST(StartUpMemory, GivesBackTheStackBelowTheCallerAndKeepsWhatLives) {
  const std::string onStack(100, 's');
  const auto onHeap = std::make_unique<std::string>(100000, 'h');
  ASSERT_EQ(TouchStack(512), 8);
  const long before = ResidentStackKb();
  ASSERT_GE(before, 512);
  ReleaseStartUpMemory();
  EXPECT_LT(ResidentStackKb(), before - 400);
  EXPECT_EQ(onStack, std::string(100, 's'));
  EXPECT_EQ(*onHeap, std::string(100000, 'h'));
  EXPECT_EQ(TouchStack(128), 2);  // the stack given back is there to be used again
}

}  // namespace

// Fixtures for tests that go through a booted editor.
#pragma once
#include <gtest/gtest.h>

#include "support/session.h"

// A session started on the shipped data, in a fresh working folder.
class BootedEditor : public testing::Test {
 protected:
  void SetUp() override { s.Boot(); }
  Session s;
};

// A session with a store of 190 lines and an AutoSave limit of 100 characters.
class SmallStore : public testing::Test {
 protected:
  void SetUp() override {
    s.Customise({{8, "100"}, {9, "190"}});
    s.Boot();
  }
  Session s;
};

inline std::string PerCharacter(std::initializer_list<int> colours) {
  std::string bytes;
  for (int c : colours) bytes += static_cast<char>(c);
  return bytes;
}

inline std::string Uniform(int colour) { return std::string(1, static_cast<char>(100 + colour)); }

// The cursor at a page position, as the arrow keys would leave it.
inline void PutCursor(Session& s, int row, int col) { s.ed.screen.Locate(row, col); }

// F1 at one page position and F2 at another.
inline void MarkBlock(Session& s, int startRow, int startCol, int endRow, int endCol) {
  PutCursor(s, startRow, startCol);
  s.Press({"F1"});
  PutCursor(s, endRow, endCol);
  s.Press({"F2"});
}

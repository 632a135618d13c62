// Rows of the screen kept while a question or a notice of the print is written over them, and
// put back as they were, with the colours and the cursor, where nothing redraws them after.
#pragma once
#include <vector>

#include "frame/screen.h"

class SavedRows {
 public:
  SavedRows(Screen& screen, int first, int last);
  void Restore();

 private:
  Screen& screen_;
  int first_;
  std::vector<Cell> cells_;
  int foreground_, background_, row_, col_;
};

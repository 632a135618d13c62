// A booted editor with a small document for the print tests, and its printers' streams.
#pragma once
#include <string>
#include <vector>

#include "support/editor_test.h"
#include "support/session.h"

struct DocumentLine {
  std::string text;
  std::string colours = Uniform(7);
};

class PrintDesk {
 public:
  // PageSize (customisation line 10) and PrintTitle (line 33) at start-up.
  explicit PrintDesk(int pageSize = 60, const std::string& title = "Report") {
    s.Customise({{10, std::to_string(pageSize)}, {33, title}});
    s.Boot();
  }
  // The document from line 1.
  void Document(const std::vector<DocumentLine>& lines) {
    int n = 1;
    for (const DocumentLine& line : lines) s.SetLine(n++, line.text, line.colours);
  }
  const std::string& Stream(int printer = 1) const { return s.printers.Stream(printer); }

  Session s;
};

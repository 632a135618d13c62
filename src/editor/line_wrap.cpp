/*
 * Cuts rows off the front of its own copy of the line until the rest fits.
 */
#include "editor/line_wrap.h"

#include "frame/document_store.h"

void AddWrapped(std::string line, std::vector<std::string>& lines) {
  const std::size_t width = MaxLineLength;
  while (line.size() > width) {
    std::size_t cut = width;
    while (cut > 0 && !(line[cut] == ' ' && line[cut - 1] != ' ')) --cut;
    if (cut == 0) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
      continue;
    }
    lines.push_back(line.substr(0, cut));
    const std::size_t next = line.find_first_not_of(' ', cut);
    line.erase(0, next == std::string::npos ? line.size() : next);
    // Only blanks followed the break; without this return they would add a BlankLine row after the
    // text.
    if (line.empty()) return;
  }
  lines.push_back(line.empty() ? BlankLine : line);
}

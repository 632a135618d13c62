/*
 * Converts each line to UTF-8 and ends it with LF, the last one included.
 */
#include "convert/plain_text.h"

#include "frame/cp437.h"

std::string PlainTextOf(const std::vector<ColouredLine>& lines) {
  std::string out;
  for (const ColouredLine& line : lines) out += Cp437ToUtf8(line.text) + '\n';
  return out;
}

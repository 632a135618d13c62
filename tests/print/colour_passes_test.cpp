/*
 * Checks the bytes that print one line holding several colours. The line is split into passes by
 * colour, and every pass ends in a carriage return so that the next strikes over it. A table pairs
 * texts and colour strings with the exact stream, and a single loop runs them all. In the expected
 * streams a first white letter may go alone in front; then the passes follow the colour number
 * upwards, with blinking and colour 0 last.
 */
#include "print/colour_passes.h"

#include <gtest/gtest.h>

#include "print/printer_bytes.h"
#include "support/editor_test.h"

namespace {

using namespace Bytes;

struct PassCase {
  const char* what;
  // Passes in a colour drop trailing blanks, as in "Hello\r", while underlines and the last black
  // pass keep the full width, as in "xy \r".
  std::string text, colours, bytes;
};

TEST(ColourPasses, EveryColourInItsOwnPassOverOneLine) {
  const PassCase cases[] = {
      {"a blue word and a white word: the first white letter alone, the blue pass underlined",
       "Hello world", PerCharacter({1, 1, 1, 1, 1, 7, 7, 7, 7, 7, 7}),
       Black + Blanks(6) + "w\r" + Black + "Hello\r" + "_____      \r" + Black + "      world\r"},
      {"one colour stored per character still passes through white", "abc", PerCharacter({2, 2, 2}),
       Green + "abc\r" + Black + " \r"},
      {"white alone: the first character twice", "ab", PerCharacter({7, 7}), Black + "a\r" + Black + "ab\r"},
      {"light blue once in black, underlined; light green twice in green; white first", "gg bb", PerCharacter({10, 10, 7, 9, 9}),
       Black + " \r" + Black + "   bb\r" + "   __\r" + Green + "gg\r" + "gg\r"},
      {"light red and light cyan struck twice", "rc", PerCharacter({12, 11}),
       Blue + " c\r" + " c\r" + Red + "r\r" + "r\r"},
      {"blinking and colour 0 in a last pass in black", "xyz", PerCharacter({16, 0, 4}),
       Red + "  z\r" + Black + " \r" + Black + "xy \r"},
      {"a colour string shorter than the text cuts it", "abcdef", PerCharacter({3, 3}), Blue + "ab\r" + Black + " \r"},
      {"a longer colour string is cut", "ab", PerCharacter({5, 5, 5, 5}), Black + "ab\r" + Black + " \r"},
      {"a colour whose characters are all blanks: one blank, and an underline without _", "a  ", PerCharacter({7, 1, 1}),
       Black + "a\r" + Black + " \r" + "   \r" + Black + "a\r"},
  };
  for (const PassCase& c : cases) EXPECT_EQ(ColourPasses(c.text, c.colours), c.bytes) << c.what;
}

}  // namespace

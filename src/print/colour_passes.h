// A line whose characters have colours of their own, printed as overprinted passes over one
// paper line: one pass per screen colour, each holding only that colour's characters at their
// own columns and ending with CR, so that the next pass strikes the same line.
#pragma once
#include <string>
#include <string_view>

// The bytes of every pass of the line (its text and one colour code per character); no line
// feed. Blue characters are underlined, bright ones struck twice, blinking ones and colour 0
// printed in black in a last pass.
std::string ColourPasses(std::string_view text, std::string_view colours);

// The control sequences of the colour print, spelt out for the expected printer streams.
#pragma once
#include <string>

namespace Bytes {
using namespace std::string_literals;
inline const std::string Reset = "\x12\x1bW\0"s;
inline const std::string Red = "\x1by", Green = "\x1bm", Blue = "\x1b" "c", Black = "\x1b" "b";
inline const std::string Cpi5 = "\x1bW\x01", Cpi10 = "\x1b\x12", Cpi12 = "\x1b:";
inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
}  // namespace Bytes

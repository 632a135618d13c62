/*
 * Looks at each adjacent pair of bytes for a two-byte UTF-8 character whose low seven bits are an
 * Alt key, stopping at the first.
 */
#include "platform/terminal/alt_key_notice.h"

namespace {

bool IsAltKeyBase(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '=';
}

}  // namespace

bool HoldsEightBitAltKey(std::string_view bytes) {
  // U+0080..U+00FF are C2 or C3 and one continuation byte.
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]), next = static_cast<unsigned char>(bytes[i + 1]);
    if ((lead != 0xC2 && lead != 0xC3) || (next & 0xC0) != 0x80) continue;
    // C3 A1 (á) gives 0xE1; without the eighth bit that is 0x61, 'a'.
    const char32_t codePoint = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
    if (IsAltKeyBase(codePoint & 0x7F)) return true;
  }
  return false;
}

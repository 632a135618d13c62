/*
 * Converts between code page 437 and Unicode through one table of glyphs, and reads and writes
 * UTF-8 a character at a time. NextUtf8Character is the one decoder and AppendUtf8 the one
 * encoder; the functions for whole strings loop over them. Utf8ToCp437 gives up at the first
 * character it cannot map, while Utf8TextToCp437 puts a substitute and counts it. The functions
 * share no state but the constant table.
 */
#include "frame/cp437.h"

#include <array>

namespace {

// Code page 437 as the PC screen shows it: 1..31 and 127 as their display glyphs, 0 as a
// blank, 255 as a no-break space.
constexpr std::array<char32_t, 256> Glyphs{
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) { return Glyphs[code]; }

// Everything below 0x80 comes back unchanged, control characters included, so U+0007 and the
// bullet U+2022 both give code 7. GlyphCode is the stricter form for text lines. Other characters
// are searched for through the whole table: U+00E9 is found at 130.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<uint8_t>(codePoint);
  for (int code = 1; code < 256; ++code)
    if (Glyphs[static_cast<std::size_t>(code)] == codePoint) return static_cast<uint8_t>(code);
  return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // For U+00E9 the upper bits give C0 | 3 = C3 and the lower six give 80 | 29 = A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+2022 becomes E2 80 A2: the top four bits, then two groups of six.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // The highest glyph in the table is U+266B, so converted code page 437 text does not reach
    // this form and takes at most three bytes a character.
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Takes every code as its glyph: a byte 9 comes out as a circle, not as a tab. Cp437TextToUtf8 is
// the one that keeps tabs.
std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

// `at` must be below text.size(). It moves forward on every path, on which the callers' loops rely
// to come to an end.
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  // The leading bits tell the length: 0 is one byte, 110 two, 1110 three, 11110 four. Bytes 80..BF
  // and F8..FF cannot start a character and give 0.
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // A form cut off by the end of the text is refused here, before the loop below could read past
  // it.
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return std::nullopt;
  }
  // Strips the length bits from the lead byte: the mask is 1F for two bytes, 0F for three and 07
  // for four.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<uint8_t>(text[at + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the form gets its own turn: in C3 41
      // the C3 fails and the 41 is then read as "A".
      ++at;
      return std::nullopt;
    }
    // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 29 hex = E9.
    c = (c << 6) | (next & 0x3F);
  }
  // An overlong form (C0 8A for a line feed), a surrogate or a code past U+10FFFF is no
  // character: taken as one, it could end a line that the file does not end.
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 8A decodes to 0A, below the 80 that two bytes must reach. As `at` moves by one, the 8A is
  // refused in its turn, and Utf8TextToCp437 makes two "?" of the pair.
  if (c < Smallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++at;
    return std::nullopt;
  }
  at += static_cast<std::size_t>(length);
  return c;
}

std::optional<std::string> Utf8ToCp437(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = NextUtf8Character(text, i);
    const auto code = c ? UnicodeToCp437(*c) : std::nullopt;
    // One failure discards the whole result; an empty text, by contrast, gives an empty string.
    if (!code) return std::nullopt;
    out += static_cast<char>(*code);
  }
  return out;
}

std::optional<uint8_t> GlyphCode(char32_t c) {
  // Refused before the lookup, since UnicodeToCp437 would pass control characters through as
  // codes.
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  const std::optional<uint8_t> code = UnicodeToCp437(c);
  // The arrow U+2192, for example, is found at 26, a byte that would end the file once written.
  if (code && !FitsALine(*code)) return std::nullopt;
  return code;
}

std::optional<std::string_view> NearestAscii(char32_t c) {
  switch (c) {
    case U'\u2018': case U'\u2019': case U'\u201A': case U'\u201B': case U'\u2032': return "'";
    case U'\u201C': case U'\u201D': case U'\u201E': case U'\u201F': case U'\u2033': return "\"";
    case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2013': case U'\u2014': case U'\u2015': case U'\u2212': return "-";
    case U'\u2026': return "...";
    case U'\u2039': return "<";
    case U'\u203A': return ">";
    case U'\u2002': case U'\u2003': case U'\u2004': case U'\u2005': case U'\u2006': case U'\u2007':
    case U'\u2008': case U'\u2009': case U'\u200A': case U'\u202F': return " ";
    default: return std::nullopt;
  }
}

Cp437Text Utf8TextToCp437(std::string_view utf8) {
  constexpr char Tab = 9;
  Cp437Text out;
  // Enough for the whole result: each "?" or code uses up at least one byte, and the three dots of
  // an ellipsis replace a character of three bytes.
  out.text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = NextUtf8Character(utf8, at);
    // The circle at code 9 is turned away here: stored as 9, it would be taken for a tab on the
    // way back. It ends as "?".
    const std::optional<uint8_t> code = c && *c != Glyphs[Tab] ? GlyphCode(*c) : std::nullopt;
    if (c == U'\t') {
      out.text += Tab;
    } else if (code) {
      out.text += static_cast<char>(*code);
    } else if (const auto plain = c ? NearestAscii(*c) : std::nullopt) {
      out.text += *plain;
      // Counts characters, not bytes put in: an ellipsis adds three dots but one replacement.
      ++out.replaced;
    } else {
      out.text += '?';
      ++out.replaced;
    }
  }
  return out;
}

std::string Cp437TextToUtf8(std::string_view text, bool asciiAsIs) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // With `asciiAsIs`, code 127 stays byte 127; without it, it becomes the glyph U+2302. Codes
    // from 128 up become glyphs either way.
    if (c == '\t' || (asciiAsIs && static_cast<unsigned char>(c) < 0x80)) out += c;
    else AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  }
  return out;
}

/*
 * Checks how a locale name leads to the table used for reading terminal bytes. The charset part is
 * cut from the name, a charset of one byte per character becomes a table of 128 code points, and a
 * KeyDecoder given that table turns high bytes into keys of code page 437.
 */
#include "platform/terminal/input_charset.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/key_decoder.h"

namespace {

TEST(InputCharset, TheCharsetIsThePartOfTheLocaleNameAfterItsDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.ISO-8859-1", "ISO-8859-1"}, {"de_DE.ISO-8859-15@euro", "ISO-8859-15"}, {"en_US.UTF-8", "UTF-8"},
      {"de_DE@euro", ""}, {"en_US", ""}, {"C", ""}, {"POSIX", ""}, {"", ""}, {"C.UTF-8", "UTF-8"}};
  for (const auto& [locale, charset] : cases) EXPECT_EQ(LocaleCharset(locale), charset) << locale;
}

TEST(InputCharset, OnlyCharsetsOfOneBytePerCharacterAreReadByteByByte) {
  const std::vector<char32_t> latin1 = SingleByteCharset("ISO-8859-1");
  ASSERT_EQ(latin1.size(), 128u);
  // The table covers only bytes 0x80 to 0xFF, so a byte's index is its value less 0x80: 0xE9 is
  // entry 105.
  EXPECT_EQ(latin1[0xE9 - 0x80], U'\u00e9');
  EXPECT_EQ(SingleByteCharset("iso88591"), latin1);
  EXPECT_EQ(SingleByteCharset("ISO-8859-15")[0xA4 - 0x80], U'\u20ac');  // the euro sign
  for (const char* readAsUtf8 : {"UTF-8", "utf8", "EUC-JP", "ANSI_X3.4-1968", "no-such-charset", ""})
    EXPECT_TRUE(SingleByteCharset(readAsUtf8).empty()) << readAsUtf8;
}

// Under ISO 8859-1 the terminal sends é as the byte 0xE9: typed and pasted it is code page
// 437's é; a character code page 437 lacks (the currency sign) beeps, as in UTF-8.
TEST(InputCharset, Latin1BytesAreTypedThroughCodePage437) {
  KeyDecoder decoder(KeyDecoderOptions{.singleByteCharset = SingleByteCharset("ISO-8859-1")});
  const KeyDecoder::TimePoint now{};
  // Byte 0xE9 becomes U+00E9 and then key 130. 0xFC stands between the paste markers, so ü arrives
  // as a pasted key, 129.
  decoder.Feed("caf\xe9\xa4\x1b[200~\xfc\x1b[201~", now);
  std::vector<InputEvent> events;
  while (auto event = decoder.Next(now + std::chrono::seconds(1))) events.push_back(*event);
  const std::vector<InputEvent> expected{{InputEvent::Kind::Key, Key::Character('c')},
                                         {InputEvent::Kind::Key, Key::Character('a')},
                                         {InputEvent::Kind::Key, Key::Character('f')},
                                         {InputEvent::Kind::Key, Key::Character(130)},
                                         {.kind = InputEvent::Kind::Replaced, .text = "?"},  // ¤: not in the set
                                         {InputEvent::Kind::PastedKey, Key::Character(129)}};
  EXPECT_EQ(events, expected);
}

}  // namespace

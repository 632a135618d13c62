/*
 * Feeds raw terminal bytes to a KeyDecoder and compares the events it gives with the expected
 * ones. The tests pass in every time point themselves, so a timeout is reached by draining at a
 * later instant, without sleeping. Many cases run twice, once with all bytes in one Feed and once
 * byte by byte, and both runs must give the same events. The tables of byte strings share one
 * parameterised test that expects a single typed key; the tests after them cover timing, Esc
 * prefixes, replies, replaced characters and bracketed paste.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/key_names.h"

using namespace std::chrono_literals;

namespace {

const KeyDecoder::TimePoint Start{};
constexpr auto Later = 1s;  // long past any Esc timeout

// A misspelt name records a failure and gives a default Key, rather than reading an empty
// optional, so the other cases still run.
Key Named(std::string_view name) {
  const auto key = KeyByName(name);
  if (!key) ADD_FAILURE() << "no key named " << name;
  return key.value_or(Key{});
}

InputEvent Typed(Key key) { return {InputEvent::Kind::Key, key}; }
InputEvent Pasted(Key key) { return {InputEvent::Kind::PastedKey, key}; }
const InputEvent Unmappable{InputEvent::Kind::Unmappable, {}};

// Takes events until Next has none to give at this instant. An empty result can also mean that the
// decoder is holding bytes back until more input or a deadline settles them.
std::vector<InputEvent> Drain(KeyDecoder& decoder, KeyDecoder::TimePoint now) {
  std::vector<InputEvent> events;
  while (auto event = decoder.Next(now)) events.push_back(*event);
  return events;
}

// Everything the bytes give once the timeout has passed.
std::vector<InputEvent> Decode(std::string_view bytes, KeyDecoderOptions options = {}) {
  KeyDecoder decoder(options);
  decoder.Feed(bytes, Start);
  return Drain(decoder, Start + Later);
}

// The same bytes arriving one read per byte, all within the timeout.
std::vector<InputEvent> DecodeByteByByte(std::string_view bytes, KeyDecoderOptions options = {}) {
  KeyDecoder decoder(options);
  std::vector<InputEvent> events;
  for (char byte : bytes) {
    decoder.Feed(std::string_view(&byte, 1), Start);
    // Draining after each byte, with the time still at Start, proves that an unfinished sequence
    // stays held. An Esc given out too early would show up here as an extra event.
    for (const InputEvent& event : Drain(decoder, Start)) events.push_back(event);
  }
  // Only now does time move on, which settles bytes that could still have grown into something
  // longer, such as a lone Esc or Esc O.
  for (const InputEvent& event : Drain(decoder, Start + Later)) events.push_back(event);
  return events;
}

struct KeyCase {
  std::string bytes;
  Key key;
};

// GoogleTest calls this to name a case in its output. Control and high bytes are shown in hex, so
// the sequence for Up reads <1B>[A and does not act on the terminal. The loop variable is unsigned
// because a negative char would be widened to FFFFFFxx and overrun the two-digit form.
void PrintTo(const KeyCase& c, std::ostream* os) {
  for (unsigned char b : c.bytes) {
    char shown[8];
    std::snprintf(shown, sizeof shown, b < 0x20 || b >= 0x7F ? "<%02X>" : "%c", b);
    *os << shown;
  }
}

class OneKey : public testing::TestWithParam<KeyCase> {};

TEST_P(OneKey, DecodesWholeAndByteByByte) {
  const std::vector<InputEvent> expected{Typed(GetParam().key)};
  EXPECT_EQ(Decode(GetParam().bytes), expected) << KeyName(GetParam().key);
  EXPECT_EQ(DecodeByteByByte(GetParam().bytes), expected) << KeyName(GetParam().key);
}

// The modifier parameter is one more than a sum of bits: Shift 1, Alt 2, Ctrl 4. So 5 is Ctrl, 6
// is Shift with Ctrl and 7 is Alt with Ctrl. Where two are held, one key must still come out:
// 21;6~ gives Ctrl-F10, as Ctrl wins over Shift, and 21;7~ gives Alt-F10, as Alt wins over Ctrl.
INSTANTIATE_TEST_SUITE_P(Xterm, OneKey, testing::Values(
    KeyCase{"\x1bOP", Named("F1")}, KeyCase{"\x1bOS", Named("F4")}, KeyCase{"\x1b[15~", Named("F5")},
    KeyCase{"\x1b[17~", Named("F6")}, KeyCase{"\x1b[21~", Named("F10")},
    KeyCase{"\x1b[1;2P", Named("Shift-F1")}, KeyCase{"\x1b[1;5Q", Named("Ctrl-F2")},
    KeyCase{"\x1b[1;3R", Named("Alt-F3")}, KeyCase{"\x1b[1;3S", Named("Alt-F4")},
    KeyCase{"\x1b[20;2~", Named("Shift-F9")}, KeyCase{"\x1b[19;5~", Named("Ctrl-F8")},
    KeyCase{"\x1b[21;3~", Named("Alt-F10")}, KeyCase{"\x1b[21;7~", Named("Alt-F10")},
    KeyCase{"\x1b[21;6~", Named("Ctrl-F10")}, KeyCase{"\x1b[23~", Key::Extended(133)},
    KeyCase{"\x1b[A", Named("Up")}, KeyCase{"\x1b[B", Named("Down")}, KeyCase{"\x1bOC", Named("Right")},
    KeyCase{"\x1bOD", Named("Left")}, KeyCase{"\x1b[H", Named("Home")}, KeyCase{"\x1bOF", Named("End")},
    KeyCase{"\x1b[1;5D", Named("Ctrl-Left")}, KeyCase{"\x1b[1;5C", Named("Ctrl-Right")},
    KeyCase{"\x1b[1;5F", Named("Ctrl-End")}, KeyCase{"\x1b[1;5H", Named("Ctrl-Home")},
    KeyCase{"\x1b[5;5~", Named("Ctrl-PgUp")}, KeyCase{"\x1b[6;5~", Named("Ctrl-PgDn")},
    KeyCase{"\x1b[1;2A", Named("Up")},  // the PC has no Shift-Up of its own
    KeyCase{"\x1b[2~", Named("Ins")}, KeyCase{"\x1b[3~", Named("Del")}, KeyCase{"\x1b[5~", Named("PgUp")},
    KeyCase{"\x1b[6~", Named("PgDn")}, KeyCase{"\x1b[Z", Key::Extended(15)},
    KeyCase{"\x1bO5P", Named("Ctrl-F1")}));

// Here the modifier is in the last byte, not in a parameter: ^ is Ctrl, $ is Shift and @ is both.
// Thus 11~ is F1 and 11^ is Ctrl-F1, while 13@ drops its Shift and gives Ctrl-F3. Numbers 25 to 34
// are already shifted function keys, so 34^ and 21^ both end as Ctrl-F10.
INSTANTIATE_TEST_SUITE_P(RxvtAndLinuxConsole, OneKey, testing::Values(
    KeyCase{"\x1b[[A", Named("F1")}, KeyCase{"\x1b[[E", Named("F5")}, KeyCase{"\x1b[11~", Named("F1")},
    KeyCase{"\x1b[14~", Named("F4")}, KeyCase{"\x1b[1~", Named("Home")}, KeyCase{"\x1b[4~", Named("End")},
    KeyCase{"\x1b[7~", Named("Home")}, KeyCase{"\x1b[8~", Named("End")},
    KeyCase{"\x1b[25~", Named("Shift-F3")}, KeyCase{"\x1b[34~", Named("Shift-F10")},
    KeyCase{"\x1b[11^", Named("Ctrl-F1")}, KeyCase{"\x1b[21^", Named("Ctrl-F10")},
    KeyCase{"\x1b[34^", Named("Ctrl-F10")}, KeyCase{"\x1b[7^", Named("Ctrl-Home")},
    KeyCase{"\x1b[8^", Named("Ctrl-End")}, KeyCase{"\x1b[5^", Named("Ctrl-PgUp")},
    KeyCase{"\x1b[6^", Named("Ctrl-PgDn")}, KeyCase{"\x1b[2$", Named("Ins")}, KeyCase{"\x1b[13@", Named("Ctrl-F3")},
    KeyCase{"\x1bOd", Named("Ctrl-Left")}, KeyCase{"\x1bOc", Named("Ctrl-Right")}, KeyCase{"\x1b[a", Named("Up")}));

// The two forms carry the same facts in a different order: 99;5u has the character code first,
// 27;5;99~ has a fixed 27, then the modifier, then the code, and both are Ctrl-C. Ctrl with a
// character gives its control code, so 93, the bracket ], becomes 0x1D. In 97:65;2u the number
// after the colon is the shifted character, hence A.
INSTANTIATE_TEST_SUITE_P(KittyAndModifyOtherKeys, OneKey, testing::Values(
    KeyCase{"\x1b[27u", Named("Esc")}, KeyCase{"\x1b[97;3u", Named("Alt-A")}, KeyCase{"\x1b[113;4u", Named("Alt-Q")},
    KeyCase{"\x1b[99;5u", Named("Ctrl-C")}, KeyCase{"\x1b[108;5u", Named("Ctrl-L")},
    KeyCase{"\x1b[93;5u", Key::Character(0x1D)}, KeyCase{"\x1b[97;6u", Key::Character(1)},
    KeyCase{"\x1b[49;3u", Named("Alt-1")}, KeyCase{"\x1b[48;3u", Named("Alt-0")},
    KeyCase{"\x1b[45;3u", Named("Alt-minus")}, KeyCase{"\x1b[61;3u", Named("Alt-equals")},
    KeyCase{"\x1b[13;5u", Named("Enter")}, KeyCase{"\x1b[127;3u", Named("Backspace")},
    KeyCase{"\x1b[9;2u", Key::Extended(15)}, KeyCase{"\x1b[97:65;2u", Key::Character('A')},
    KeyCase{"\x1b[57399u", Key::Character('0')}, KeyCase{"\x1b[57414u", Named("Enter")},
    KeyCase{"\x1b[57417;5u", Named("Ctrl-Left")}, KeyCase{"\x1b[57426u", Named("Del")},
    KeyCase{"\x1b[1;5P", Named("Ctrl-F1")}, KeyCase{"\x1b[13~", Named("F3")}, KeyCase{"\x1b[13;2~", Named("Shift-F3")},
    KeyCase{"\x1b[27;5;99~", Named("Ctrl-C")}, KeyCase{"\x1b[27;3;120~", Named("Alt-X")},
    KeyCase{"\x1b[27;3;61~", Named("Alt-equals")}));

// The literals for the digits are split in two because a hex escape takes in every hex digit after
// it, so an unsplit 1 would become part of the escape.
INSTANTIATE_TEST_SUITE_P(AltAsEscPrefix, OneKey, testing::Values(
    KeyCase{"\x1bx", Named("Alt-X")}, KeyCase{"\x1bQ", Named("Alt-Q")}, KeyCase{"\x1b" "1", Named("Alt-1")},
    KeyCase{"\x1b" "0", Named("Alt-0")}, KeyCase{"\x1b-", Named("Alt-minus")}, KeyCase{"\x1b=", Named("Alt-equals")},
    KeyCase{"\x1bO", Named("Alt-O")},  // the same bytes as an SS3 start, told apart by the timeout
    KeyCase{"\x1bP", Named("Alt-P")}));  // and as the start of an answer to a query

// The numeric keypad in application mode, whatever the terminal.
INSTANTIATE_TEST_SUITE_P(ApplicationKeypad, OneKey, testing::Values(
    KeyCase{"\x1bOp", Key::Character('0')}, KeyCase{"\x1bOy", Key::Character('9')}, KeyCase{"\x1bOM", Named("Enter")},
    KeyCase{"\x1bOk", Key::Character('+')}, KeyCase{"\x1bOm", Key::Character('-')}, KeyCase{"\x1bOj", Key::Character('*')},
    KeyCase{"\x1bOo", Key::Character('/')}, KeyCase{"\x1bOn", Key::Character('.')}, KeyCase{"\x1bOX", Key::Character('=')}));

// UTF-8 is decoded to a code point first and then looked up in code page 437: C3 A9 is U+00E9,
// which is 130 there. Both 0x7F and 0x08 are Backspace, and both CR and LF are Enter, since
// terminals differ in what they send.
INSTANTIATE_TEST_SUITE_P(Bytes, OneKey, testing::Values(
    KeyCase{"\x7f", Named("Backspace")}, KeyCase{"\x08", Named("Backspace")}, KeyCase{"\r", Named("Enter")},
    KeyCase{"\n", Named("Enter")}, KeyCase{"\t", Named("Tab")}, KeyCase{"\x03", Named("Ctrl-C")},
    KeyCase{"\x0c", Named("Ctrl-L")}, KeyCase{"\x13", Key::Character(19)}, KeyCase{"\x1a", Key::Character(26)},
    KeyCase{"\x1d", Key::Character(0x1D)}, KeyCase{"\x1b", Named("Esc")},
    KeyCase{"\xc3\xa9", Key::Character(130)},       // é
    KeyCase{"\xc2\xbd", Key::Character(171)},       // ½
    KeyCase{"\xe2\x96\x91", Key::Character(176)},   // ░
    KeyCase{"\xe2\x98\xba", Key::Character(1)}));   // ☺, code page 437's glyph for 1

// The same bytes stand for different keys on different terminals, so only the option can decide:
// without it 23~ is extended key 133, as the Xterm table expects.
TEST(KeyDecoder, VtDialectReadsCsi23And24AsShiftedF1AndF2) {
  const KeyDecoderOptions vt{.vtShiftedFunctionKeys = true};
  EXPECT_EQ(Decode("\x1b[23~", vt), std::vector{Typed(Named("Shift-F1"))});
  EXPECT_EQ(Decode("\x1b[24~", vt), std::vector{Typed(Named("Shift-F2"))});
  EXPECT_EQ(Decode("\x1b[24~"), std::vector{Typed(Key::Extended(134))});  // F12 elsewhere
}

// The limit is inclusive: nothing at 49 ms, Esc at exactly 50 ms. Deadline names the moment at
// which Next has to be called again, and is empty once nothing is held, so a caller can then wait
// for input without a limit.
TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", Start);
  EXPECT_EQ(decoder.Next(Start + 49ms), std::nullopt);
  EXPECT_EQ(decoder.Deadline(), Start + 50ms);
  EXPECT_EQ(decoder.Next(Start + 50ms), Typed(Named("Esc")));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheTimeoutIsOneKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1;", Start);
  EXPECT_EQ(decoder.Next(Start + 40ms), std::nullopt);
  decoder.Feed("5", Start + 40ms);  // each byte restarts the wait
  // 80 ms is past the timeout counted from the first bytes but only 40 ms after the last one. If
  // the wait ran from the start of the sequence, it would be given up here.
  EXPECT_EQ(decoder.Next(Start + 80ms), std::nullopt);
  decoder.Feed("D", Start + 85ms);
  EXPECT_EQ(Drain(decoder, Start + 85ms), std::vector{Typed(Named("Ctrl-Left"))});
}

// Under the default of 50 ms the Esc would already have come at 150 ms.
TEST(KeyDecoder, RemoteSessionsWaitLonger) {
  KeyDecoder decoder({.escTimeout = 200ms});
  decoder.Feed("\x1b", Start);
  EXPECT_EQ(decoder.Next(Start + 150ms), std::nullopt);
  EXPECT_EQ(decoder.Next(Start + 200ms), Typed(Named("Esc")));
}

// rxvt and the Linux console send Alt with a cursor or function key as Esc before the key, and
// mlterm Esc before the key's own Alt form; everywhere else, and wherever the key's sequence
// carries its modifiers itself, Esc followed by a sequence is two keys, in one read or byte
// by byte.
TEST(KeyDecoder, EscBeforeASequenceIsAltOnlyWhereTheTerminalSendsAltSo) {
  const KeyDecoderOptions rxvt{.vtShiftedFunctionKeys = true, .escPrefixedSequences = true};
  const KeyDecoderOptions xterm{};
  const KeyDecoderOptions mlterm{.escBeforeAltSequences = true};
  struct Case {
    std::string bytes;
    // The cases refer to the three option objects above and do not copy them, so those must
    // outlive the array.
    const KeyDecoderOptions& options;
    std::vector<InputEvent> events;
  };
  // On rxvt a plain sequence takes the Esc before it as Alt, but 21;3~ names its own modifier, so
  // the Esc stays a key. On mlterm it is the reverse: the Esc is absorbed only when the sequence
  // already says Alt, as 1;3P does, while 1;2P and 21~ leave it alone.
  const Case cases[] = {
      {"\x1b\x1b[21~", rxvt, {Typed(Named("Alt-F10"))}},
      {"\x1b\x1bOP", rxvt, {Typed(Named("Alt-F1"))}},
      {"\x1b\x1b[A", rxvt, {Typed(Key::Extended(152))}},
      {"\x1b\x1b[21;3~", rxvt, {Typed(Named("Esc")), Typed(Named("Alt-F10"))}},
      {"\x1b\x1b[21;3~", xterm, {Typed(Named("Esc")), Typed(Named("Alt-F10"))}},
      {"\x1b\x1b[1;3P", mlterm, {Typed(Named("Alt-F1"))}},
      {"\x1b\x1b[21;3~", mlterm, {Typed(Named("Alt-F10"))}},
      {"\x1b\x1b[1;3A", mlterm, {Typed(Key::Extended(152))}},
      {"\x1b\x1bO3P", mlterm, {Typed(Named("Alt-F1"))}},
      {"\x1b\x1b[1;2P", mlterm, {Typed(Named("Esc")), Typed(Named("Shift-F1"))}},
      {"\x1b\x1b[21~", mlterm, {Typed(Named("Esc")), Typed(Named("F10"))}},
      {"\x1b\x1b[21~", xterm, {Typed(Named("Esc")), Typed(Named("F10"))}},
      {"\x1b\x1bOP", xterm, {Typed(Named("Esc")), Typed(Named("F1"))}},
      {"\x1b\x1b[1;5D", xterm, {Typed(Named("Esc")), Typed(Named("Ctrl-Left"))}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes, c.options), c.events) << c.bytes.substr(2);
    EXPECT_EQ(DecodeByteByByte(c.bytes, c.options), c.events) << c.bytes.substr(2);
  }
}

// Keys the built-in dialects do not know come from the terminal's own description.
TEST(KeyDecoder, TerminalKeysFillInWhereTheDialectsKnowNone) {
  // The first entry conflicts on purpose with a sequence the decoder already knows, to show that
  // this table is consulted only after the built-in meanings. The second has no built-in meaning
  // and would otherwise be dropped.
  const KeyDecoderOptions options{.terminalKeys = {{"\x1b[P", Named("F2")}, {"\x1b[G", Named("Del")}}};
  EXPECT_EQ(Decode("\x1b[G", options), std::vector{Typed(Named("Del"))});
  EXPECT_EQ(Decode("\x1b[P", options), std::vector{Typed(Named("F1"))});  // the dialects' own meaning stays
  EXPECT_EQ(Decode("\x1b[G"), std::vector<InputEvent>{});
}

TEST(KeyDecoder, EscEscIsTwoEscKeys) {
  const std::vector expected{Typed(Named("Esc")), Typed(Named("Esc"))};
  EXPECT_EQ(Decode("\x1b\x1b"), expected);
  EXPECT_EQ(DecodeByteByByte("\x1b\x1b"), expected);
  // The second Esc belongs to the x after it, not to the Esc before it, so three bytes give two
  // keys.
  EXPECT_EQ(Decode("\x1b\x1bx"), (std::vector{Typed(Named("Esc")), Typed(Named("Alt-X"))}));
}

// The letters around each sequence show where it was taken to end: a leaked byte would add an
// event, and one byte too many dropped would lose the b. The runs of digits also cover parameters
// too large for an integer. The last case ends in 200~, which must not open a paste, or the b
// would come as pasted.
TEST(KeyDecoder, UnknownSequencesAreDroppedWholeAndNeverTyped) {
  const std::vector expected{Typed(Key::Character('a')), Typed(Key::Character('b'))};
  for (std::string garbage : std::initializer_list<std::string>{"\x1b[99;99X", "\x1b[?1;2c", "\x1b[>0;95;0c", "\x1b[1;2;3;4z", "\x1b[2 q",
                              "\x1b[57376u", "\x1b[50~", "\x1bOz", "\x1b[" + std::string(200, '1') + "~",
                              "\x1b[" + std::string(49, '1') + "A", "\x1bO" + std::string(49, '1') + "A",
                              "\x1b[" + std::string(49, '1') + "$",
                              // past the longest key, broken by a parameter after intermediates
                              "\x1b[000" + std::string(47, '#') + "200~"}) {
    EXPECT_EQ(Decode("a" + garbage + "b"), expected) << garbage.substr(1);
    EXPECT_EQ(DecodeByteByByte("a" + garbage + "b"), expected) << garbage.substr(1);
  }
  // A sequence broken off by a new one: the broken part is dropped, the new one read.
  EXPECT_EQ(Decode("\x1b[1;\x1b[B"), std::vector{Typed(Named("Down"))});
  // Alt with a key the PC has no Alt- code for.
  EXPECT_EQ(Decode("\x1b;\x1b\r\x1b\xc3\xa9x"), std::vector{Typed(Key::Character('x'))});
}

// A character code page 437 lacks comes as its nearest ASCII form or "?", typed or pasted, for
// the console to count; only bytes that are no UTF-8 beep.
TEST(KeyDecoder, CharactersCodePage437LacksAreReplacedAndBrokenBytesBeep) {
  // The kind keeps typed and pasted replacements apart, and the text is what stands in for the
  // character. It may be longer than one character, as the ellipsis shows.
  const auto replaced = [](const char* text, bool pasted = false) {
    return InputEvent{.kind = pasted ? InputEvent::Kind::PastedReplaced : InputEvent::Kind::Replaced, .text = text};
  };
  EXPECT_EQ(Decode("\xe2\x82\xac"), std::vector{replaced("?")});                  // €
  EXPECT_EQ(Decode("\xe2\x80\x9c" "a"), (std::vector{replaced("\""), Typed(Key::Character('a'))}));  // “
  EXPECT_EQ(Decode("\xe2\x80\xa6"), std::vector{replaced("...")});                // …
  EXPECT_EQ(Decode("\x1b[200~\xe2\x80\x94\xe2\x82\xac\xc3\xa9\x1b[201~"),
            (std::vector{replaced("-", true), replaced("?", true), Pasted(Key::Character(130))}));
  EXPECT_EQ(Decode("\xff" "a"), (std::vector{Unmappable, Typed(Key::Character('a'))}));
  // C3 promises a second byte, but a is no continuation byte. Only the C3 is given up; the a is
  // read afresh and must not be lost with it.
  EXPECT_EQ(Decode("\xc3" "a"), (std::vector{Unmappable, Typed(Key::Character('a'))}));
  EXPECT_EQ(Decode("\xc3"), std::vector{Unmappable});  // cut off for good
}

// The question mark alone tells this reply from a key in the same form, such as 27u, which is Esc.
TEST(KeyDecoder, KittyReplyIsReported) {
  const InputEvent reply{InputEvent::Kind::KittyReply, {}};
  EXPECT_EQ(Decode("\x1b[?0u"), std::vector{reply});
}

TEST(KeyDecoder, AnswersToTheQueriesAreReportedAndNeverTyped) {
  // The last two fields are the mode number and its reported state, or 0 and the style for a
  // cursor reply. The x at the end proves that the terminator, Esc and a backslash, is consumed
  // with the answer.
  const std::vector<InputEvent> expected{{InputEvent::Kind::ModeReply, {}, 1036, 2},
                                         {InputEvent::Kind::ModeReply, {}, 1039, 1},
                                         {InputEvent::Kind::CursorStyleReply, {}, 0, 2},
                                         {InputEvent::Kind::CursorStyleReply, {}, 0, 4},  // old xterms' form
                                         Typed(Key::Character('x'))};
  const std::string answers = "\x1b[?1036;2$y\x1b[?1039;1$y\x1bP1$r2 q\x1b\\\x1bP0$r4 q\x1b\\x";
  EXPECT_EQ(Decode(answers), expected);
  EXPECT_EQ(DecodeByteByByte(answers), expected);
  // No answer, or one with a style no terminal has: nothing to report.
  EXPECT_EQ(Decode("\x1bP0$r\x1b\\\x1bP1$r9 q\x1b\\x"), std::vector{Typed(Key::Character('x'))});
  // One too long to be an answer is dropped as far as any answer goes, however it comes.
  const std::string garbage = "\x1bP1$r" + std::string(80, ' ') + "x";
  const std::vector<InputEvent> events = Decode(garbage);
  // What comes before the x is left open, and only has to be the same for both ways of feeding.
  // The check for emptiness must stop the test, because back on an empty vector is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), Typed(Key::Character('x')));
  EXPECT_EQ(DecodeByteByByte(garbage), events);
}

// Esc P opens an answer as well as being Alt-P, so the decoder has to look further before it
// decides. The text 1$x agrees with an answer up to its third character; then Alt-P must still
// come first and the bytes after it must be read as typed.
TEST(KeyDecoder, EscPFollowedByAnythingButAnAnswerIsAltP) {
  for (const char* rest : {"x", "1x", "1$x"}) {
    const std::vector<InputEvent> events = Decode(std::string("\x1bP") + rest);
    ASSERT_FALSE(events.empty()) << rest;
    EXPECT_EQ(events.front(), Typed(Named("Alt-P"))) << rest;
    EXPECT_EQ(events.back(), Typed(Key::Character('x'))) << rest;
  }
}

TEST(KeyDecoder, BracketedPasteTypesCharactersWithLineEndsAsEnter) {
  // CR LF counts as one line end and a lone LF as one too, while the two CRs further down are two.
  // The cursor sequence and the control byte 0x1D inside the paste give nothing, but Tab is kept.
  const std::string paste = "\x1b[200~Hi\r\n\xc3\xa9\n\tx\x1b[A\x1d\x1b[201~a";
  const Key enter = Named("Enter");
  const std::vector expected{Pasted(Key::Character('H')), Pasted(Key::Character('i')), Pasted(enter),
                             Pasted(Key::Character(130)), Pasted(enter),  Pasted(Named("Tab")),
                             Pasted(Key::Character('x')), Typed(Key::Character('a'))};
  EXPECT_EQ(Decode(paste), expected);
  EXPECT_EQ(DecodeByteByByte(paste), expected);
  EXPECT_EQ(Decode("\x1b[200~a\r\rb\x1b[201~"),
            (std::vector{Pasted(Key::Character('a')), Pasted(enter), Pasted(enter), Pasted(Key::Character('b'))}));
}

TEST(KeyDecoder, PasteEndSplitAcrossReads) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[200~ab\x1b[20", Start);
  // The unfinished end marker is held back and not pasted as text; the next read completes it.
  EXPECT_EQ(Drain(decoder, Start), (std::vector{Pasted(Key::Character('a')), Pasted(Key::Character('b'))}));
  decoder.Feed("1~c", Start + 10ms);
  EXPECT_EQ(Drain(decoder, Start + 10ms), std::vector{Typed(Key::Character('c'))});
}

TEST(KeyDecoder, PasteThatStallsWithoutItsEndEndsAtTheTimeout) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[200~ab\x1b[20", Start);
  // An end marker begun but not finished closes the paste at the short Esc timeout, and its bytes
  // are dropped. A paste with no such beginning waits for the longer silence tested next.
  EXPECT_EQ(Drain(decoder, Start + Later), (std::vector{Pasted(Key::Character('a')), Pasted(Key::Character('b'))}));
  decoder.Feed("x\x1b[A", Start + Later);
  EXPECT_EQ(Drain(decoder, Start + Later), (std::vector{Typed(Key::Character('x')), Typed(Named("Up"))}));
}

// A paste start whose end never comes: after two seconds of silence the paste is over, and
// Esc, Alt-Z and Alt-F10 are keys again.
TEST(KeyDecoder, PasteWithoutItsEndEndsAfterSilence) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[200~ab", Start);
  EXPECT_EQ(Drain(decoder, Start + 1s), (std::vector{Pasted(Key::Character('a')), Pasted(Key::Character('b'))}));
  EXPECT_TRUE(decoder.InPaste());
  decoder.Feed("\x1bz", Start + 1s);  // within the paste still: dropped
  EXPECT_EQ(Drain(decoder, Start + 2900ms), std::vector<InputEvent>{});
  // The two seconds run from the last bytes, fed at one second, even though those were dropped.
  // The paste ends when the decoder is asked at or after this time, so a caller has to wake for
  // the deadline.
  EXPECT_EQ(decoder.Deadline(), Start + 3s);
  EXPECT_EQ(Drain(decoder, Start + 3s), std::vector<InputEvent>{});
  EXPECT_FALSE(decoder.InPaste());
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("\x1bz\x1b[21;3~", Start + 4s);
  EXPECT_EQ(Drain(decoder, Start + 4s), (std::vector{Typed(Named("Alt-Z")), Typed(Named("Alt-F10"))}));
}

// Past its bound a paste ends: what came is the paste, its rest up to the end marker is
// dropped however it arrives, and what follows is typed.
TEST(KeyDecoder, PasteEndsAtItsBoundAndItsRestIsDropped) {
  const KeyDecoderOptions bounded{.longestPaste = 16};
  const std::string bytes = "\x1b[200~" + std::string(40, 'a') + "\x1b[201~b";
  // With a bound of 16 the 17th character is still delivered and ends the paste; the other 23 of
  // the 40 are dropped.
  std::vector<InputEvent> expected(17, Pasted(Key::Character('a')));
  expected.push_back(Typed(Key::Character('b')));
  EXPECT_EQ(Decode(bytes, bounded), expected);
  EXPECT_EQ(DecodeByteByByte(bytes, bounded), expected);
  KeyDecoder decoder(bounded);
  decoder.Feed("\x1b[200~" + std::string(20, 'a'), Start);
  EXPECT_EQ(Drain(decoder, Start).size(), 17u);
  // InPaste is already false here although the decoder goes on swallowing input until the end
  // marker. Without the stall below, a marker that never arrived whole would cost the user the
  // keys typed afterwards.
  EXPECT_FALSE(decoder.InPaste());
  decoder.Feed(std::string(1000, 'a') + "\x1b[20", Start + 1s);  // still the paste: dropped
  EXPECT_EQ(Drain(decoder, Start + 1s), std::vector<InputEvent>{});
  EXPECT_EQ(Drain(decoder, Start + 3s), std::vector<InputEvent>{});  // and its stall ends it
  decoder.Feed("c", Start + 3s);
  EXPECT_EQ(Drain(decoder, Start + 3s), std::vector{Typed(Key::Character('c'))});
}

}  // namespace

#include "platform/terminal/mouse_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "frame/mouse_names.h"
#include "platform/terminal/key_decoder.h"

using namespace std::chrono_literals;

namespace {

const KeyDecoder::TimePoint Start{};
constexpr auto Later = 1s;  // long past any Esc timeout

// Each event as a word: a mouse report by its name, a key by its character, others as "?".
std::string Words(KeyDecoder& decoder, KeyDecoder::TimePoint now) {
  std::string words;
  while (auto event = decoder.Next(now)) {
    if (!words.empty()) words += ' ';
    if (event->kind == InputEvent::Kind::Mouse) words += MouseName(event->mouse);
    else if (event->kind == InputEvent::Kind::Key && event->key.Char >= ' ') words += static_cast<char>(event->key.Char);
    else words += '?';
  }
  return words;
}

// The report between two typed letters, fed in two reads cut at `cut`; with `stalled` the
// second read comes after the Esc timeout has given the first up.
std::string Decoded(const std::string& report, std::size_t cut, bool stalled) {
  const std::string bytes = "a" + report + "b";
  KeyDecoder decoder;
  decoder.Feed(std::string_view(bytes).substr(0, cut), Start);
  std::string words = Words(decoder, stalled ? Start + Later : Start);
  const auto second = stalled ? Start + 2 * Later : Start;
  decoder.Feed(std::string_view(bytes).substr(cut), second);
  const std::string rest = Words(decoder, second + Later);
  return words + (words.empty() || rest.empty() ? "" : " ") + rest;
}

struct ReportCase {
  std::string bytes;
  std::string event;  // its name; empty for a report that means nothing
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << (c.event.empty() ? "(nothing)" : c.event); }

class MouseReport : public testing::TestWithParam<ReportCase> {};

// Whole, or cut in two reads anywhere, the report is one event and nothing else; cut by a
// stall, its given-up start and its late rest are dropped, and the letters around it stay.
TEST_P(MouseReport, IsOneEventHoweverItIsCut) {
  const ReportCase& c = GetParam();
  const std::string whole = c.event.empty() ? "a b" : "a " + c.event + " b";
  for (std::size_t cut = 0; cut <= c.bytes.size() + 1; ++cut) EXPECT_EQ(Decoded(c.bytes, cut, false), whole) << "cut at " << cut;
  // Cut just after its Esc, the timeout makes that Esc the Esc key, as it must.
  EXPECT_EQ(Decoded(c.bytes, 2, true), "a ? b");
  for (std::size_t cut = 3; cut <= c.bytes.size(); ++cut) EXPECT_EQ(Decoded(c.bytes, cut, true), "a b") << "stalled at " << cut;
}

INSTANTIATE_TEST_SUITE_P(Sgr, MouseReport, testing::Values(
    ReportCase{"\x1b[<0;10;5M", "Press@5,10"}, ReportCase{"\x1b[<0;10;5m", "Release@5,10"},
    ReportCase{"\x1b[<32;11;6M", "Drag@6,11"}, ReportCase{"\x1b[<64;3;4M", "WheelUp@4,3"},
    ReportCase{"\x1b[<65;3;4M", "WheelDown@4,3"}, ReportCase{"\x1b[<1;80;25M", "Press-Middle@25,80"},
    ReportCase{"\x1b[<2;1;1M", "Press-Right@1,1"}, ReportCase{"\x1b[<2;1;1m", "Release-Right@1,1"},
    ReportCase{"\x1b[<35;7;8M", "Drag-None@8,7"}, ReportCase{"\x1b[<0;300;200M", "Press@200,300"},
    // Shift, Alt and Ctrl change nothing.
    ReportCase{"\x1b[<4;10;5M", "Press@5,10"}, ReportCase{"\x1b[<8;10;5m", "Release@5,10"},
    ReportCase{"\x1b[<52;10;5M", "Drag@5,10"}, ReportCase{"\x1b[<80;3;4M", "WheelUp@4,3"},
    // Read whole and passed by: wheels to the side, extra buttons, broken fields.
    ReportCase{"\x1b[<66;3;4M", ""}, ReportCase{"\x1b[<128;3;4M", ""}, ReportCase{"\x1b[<0;5M", ""},
    ReportCase{"\x1b[<0;0;5M", ""}, ReportCase{"\x1b[<0;5;5;5M", ""}, ReportCase{"\x1b[<64;3;4m", ""},
    ReportCase{"\x1b[<0;99999999999;5M", ""}));

INSTANTIATE_TEST_SUITE_P(X10, MouseReport, testing::Values(
    ReportCase{"\x1b[M !!", "Press@1,1"}, ReportCase{"\x1b[M#*%", "Release-None@5,10"},
    ReportCase{"\x1b[M@*%", "Drag@5,10"}, ReportCase{"\x1b[M`*%", "WheelUp@5,10"},
    ReportCase{"\x1b[Ma*%", "WheelDown@5,10"}, ReportCase{"\x1b[M\"*%", "Press-Right@5,10"},
    ReportCase{"\x1b[M$*%", "Press@5,10"}, ReportCase{"\x1b[M0*%", "Press@5,10"},
    ReportCase{"\x1b[M \xff%", "Press@5,223"}, ReportCase{"\x1b[M \x1b%", ""}));

// A report's rest dropped after a stall leaves nothing waiting.
TEST(MouseReportStart, NothingWaitsOnceTheRestIsDropped) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[<0;1", Start);
  EXPECT_EQ(Words(decoder, Start + Later), "");
  decoder.Feed(";1M", Start + 2 * Later);
  EXPECT_EQ(Words(decoder, Start + 2 * Later), "");
  EXPECT_FALSE(decoder.Deadline());
}

// After an Esc given up alone, what follows is typed unless it goes on into a report.
TEST(MouseReportStart, BytesAfterAGivenUpEscAreTypedUnlessAReportFollows) {
  for (const auto& [late, typed] : std::vector<std::pair<std::string, std::string>>{
           {"[a", "? [ a"}, {"[<1x", "? [ < 1 x"}, {"[<0;1;1Mx", "? x"}, {"[M!!!x", "? x"}}) {
    KeyDecoder decoder;
    decoder.Feed("\x1b", Start);
    std::string words = Words(decoder, Start + Later);
    decoder.Feed(late, Start + 2 * Later);
    const std::string rest = Words(decoder, Start + 3 * Later);
    EXPECT_EQ(words + (rest.empty() ? "" : " " + rest), typed) << late;
  }
}

// A start given up twice: after an Esc alone the held bytes were typed, after more they were
// a report's and go; a byte that cannot go on with the report is typed either way.
TEST(MouseReportStart, HeldBytesAtTheNextTimeout) {
  for (const auto& [first, late, typed] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"\x1b", "[<1", "? [ < 1"}, {"\x1b[<1", ";5", ""}, {"\x1b[", "<1x", "x"}, {"\x1b[M", "!", ""}}) {
    KeyDecoder decoder;
    decoder.Feed(first, Start);
    std::string words = Words(decoder, Start + Later);
    decoder.Feed(late, Start + 2 * Later);
    words += Words(decoder, Start + 2 * Later);
    ASSERT_TRUE(decoder.Deadline() || late.back() == 'x') << first;
    const std::string rest = Words(decoder, Start + 3 * Later);
    EXPECT_FALSE(decoder.Deadline()) << first << late;
    EXPECT_EQ(words + (words.empty() || rest.empty() ? "" : " ") + rest, typed) << first << late;
  }
}

TEST(MouseReports, PasteDropsThemWhole) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[200~x\x1b[<0;1;1My\x1b[M !!z\x1b[201~", Start);
  std::string kinds;
  while (auto event = decoder.Next(Start + Later)) kinds += event->kind == InputEvent::Kind::PastedKey ? static_cast<char>(event->key.Char) : '?';
  EXPECT_EQ(kinds, "xyz");
}

TEST(MouseReports, ModesAreSetAndUndoneInReverse) {
  EXPECT_EQ(MouseReportingOn(), "\x1b[?1000h\x1b[?1002h\x1b[?1006h");
  EXPECT_EQ(MouseReportingOff(), "\x1b[?1006l\x1b[?1002l\x1b[?1000l");
}

}  // namespace

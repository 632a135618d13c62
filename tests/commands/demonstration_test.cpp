// The demonstration, chosen by the marker file "!DSKTYPE" at start-up or after Alt-F6, on
// small demonstration documents whose pages say which they are on their first row.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "commands/demonstration.h"
#include "app/edit_loop.h"
#include "app/startup.h"
#include "support/editor_test.h"
#include "support/message_fixture.h"

namespace {

// `lines` lines; line 21k + 1 reads "Page k+1", the others "line n".
std::string DemoText(int lines) {
  std::string text;
  for (int n = 1; n <= lines; ++n)
    text += ((n - 1) % 21 == 0 ? "Page " + std::to_string((n - 1) / 21 + 1) : "line " + std::to_string(n)) + "\r\n";
  return text + "\x1a";
}

class Demonstration : public testing::Test {
 protected:
  void SetUp() override {
    s.Customise({{11, "0"}, {34, "10"}});  // no border flash, a short replay pause
    s.WriteFile("!DSKTYPE", "1\r\n\x1a");
  }

  // Start-up and the run after it, with nobody at the keyboard until `screens` different
  // screens have stood through a pause; then a key. The screens in the order they stood, as
  // the screen page shown and its first row.
  std::vector<std::string> Play(std::size_t screens) {
    std::vector<std::string> seen;
    s.console.WhenPaused([&, screens](const Screen& screen) {
      std::string row;
      for (const Cell& cell : screen.Shown()[0]) row += static_cast<char>(cell.ch);
      const std::string label = std::to_string(screen.ShownPage()) + ":" + row.substr(0, row.find_last_not_of(' ') + 1);
      if (!seen.empty() && seen.back() == label) return;
      seen.push_back(label);
      if (seen.size() == screens) s.console.Push(Key::Character('q'));
    });
    s.Call([&] {
      RunEditLoop(s.ed, StartUp(s.ed));
      ended = true;
    });
    return seen;
  }

  Session s;
  std::atomic<bool> ended = false;
};

TEST_F(Demonstration, ShowsWholePagesInTurnWithAReplayAfterEveryFourth) {
  s.WriteFile("demo", DemoText(5 * 21 + 8));  // the last 8 lines are never shown
  const std::vector<std::string> expected = {
      "0:Page 1", "1:Page 2", "2:Page 3", "3:Page 4",  // drawn, each on a screen page of its own
      "0:Page 1", "1:Page 2", "2:Page 3", "3:Page 4",  // the replay of the four
      "0:Page 5", "1:Page 1", "2:Page 2", "3:Page 3",  // from the top again
      "0:Page 5", "1:Page 1", "2:Page 2", "3:Page 3", "0:Page 4"};
  EXPECT_EQ(Play(expected.size()), expected);
  EXPECT_TRUE(ended) << "a key ends the demonstration and the program";
  EXPECT_TRUE(s.FileExists("!DSKTYPE"));
}

TEST_F(Demonstration, ShowsItsColoursAndTheEditorsOwnRows) {
  s.WriteFile("demo", DemoText(21));
  s.WriteFile("demo.at4", "\x6e\r\n\x01\x02\x03\x04\x05\x06\r\n\x1a");  // light green, then per character
  Play(1);
  EXPECT_EQ(s.Colour(1, 1), 10);
  EXPECT_EQ(s.Colour(2, 2), 2);
  EXPECT_EQ(s.Colour(3, 1), 7) << "lines without a colour line keep the default colour";
  EXPECT_EQ(s.Text(24, 12, 7), "file=AS");
}

TEST_F(Demonstration, AClickNeitherEndsItNorIsTaken) {
  s.WriteFile("demo", DemoText(4 * 21));
  int pauses = 0;
  s.console.WhenPaused([&](const Screen&) {
    if (++pauses < 6) s.console.Push(MouseEvent{MouseEvent::Action::Press, MouseEvent::Button::Left, 5, 5});
    if (pauses == 6) s.console.Push(Key::Character('q'));
  });
  s.Call([&] {
    RunEditLoop(s.ed, StartUp(s.ed));
    ended = true;
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(pauses, 6) << "only the key ends it";
}

TEST_F(Demonstration, ADocumentShorterThanAPageIsShownAsOne) {
  s.WriteFile("demo", DemoText(3));
  const std::vector<std::string> expected = {"0:Page 1", "1:Page 1", "2:Page 1", "3:Page 1", "0:Page 1"};
  EXPECT_EQ(Play(expected.size()), expected);
  EXPECT_EQ(s.Row(4), std::string(80, ' '));
}

TEST(DemonstrationUnavailable, EndsTheRunWithTheReason) {
  const struct {
    const char* what;
    bool emptyDocument;
    int number;
  } cases[] = {{"an empty document", true, 62}, {"no document at all", false, 53}};
  for (const auto& c : cases) {
    Session s("/nonexistent-quillbright-data");  // no shipped document behind the working folder
    s.Customise({});
    s.WriteFile("emsg", FixtureMessages({}));
    s.WriteFile("!DSKTYPE", "1\r\n\x1a");
    if (c.emptyDocument) s.WriteFile("demo", "\x1a");
    int number = 0;
    try {
      s.Call([&] { RunEditLoop(s.ed, StartUp(s.ed)); });
    } catch (const DemonstrationUnavailable& failure) {
      number = failure.number;
    }
    EXPECT_EQ(number, c.number) << c.what;
  }
}

TEST_F(Demonstration, AltF6WithTheMarkerPlaysItToo) {
  s.WriteFile("demo", DemoText(21));
  s.disk.Delete("!DSKTYPE");
  s.Boot();
  s.WriteFile("!DSKTYPE", "1\r\n\x1a");
  s.console.WhenPaused([&](const Screen&) { s.console.Push(Key::Character('q')); });
  s.Press({"Alt-F6", "y"});
  EXPECT_TRUE(s.Ended());
}

}  // namespace

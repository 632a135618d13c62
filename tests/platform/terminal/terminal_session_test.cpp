// The real program on a pseudo-terminal of its own, every byte it writes read back: what it
// sends around stops and resizes, and what it does with keys while the page cannot be shown.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/pty_session.h"
#include "support/scripted_editor.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";
constexpr const char* AltF10 = "\x1b[21;3~";

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class TerminalSession : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(Binary)) GTEST_SKIP() << Binary << " is not built";
    std::ofstream(folder_ / "CUST.QZ", std::ios::binary) << CustomisedSettings({});
  }

  // The banner, then a key: the editing screen.
  void StartEditing(PtySession& pty) {
    ASSERT_TRUE(pty.WaitForOutput("Proudly made in", 20s)) << pty.Output();
    pty.Type(" ");
    ASSERT_TRUE(pty.WaitForOutput("file=", 10s)) << pty.Output();
  }

  void End(PtySession& pty) {
    pty.Type(AltF10);
    ASSERT_TRUE(pty.WaitForOutput("Confirm Y/N ?", 10s, ended_)) << pty.Output();
    pty.Type("y");
    EXPECT_TRUE(pty.Wait(20s));
  }

  TemporaryFolder folder_;
  std::size_t ended_ = 0;
};

// A shell with job control runs the program, and once it stops, `fg` at once, as a user would.
TEST_F(TerminalSession, CtrlZThenFgPushesTheTitleOncePerEntryAndPopsOncePerLeave) {
  const fs::path script = folder_ / "run";
  std::ofstream(script) << "#!/bin/bash\nset -m\n'" << Binary.string() << "'\nfg\n";
  fs::permissions(script, fs::perms::owner_all);
  PtySession pty(script, folder_.Path(), 80, 25, {"TERM=xterm"});
  StartEditing(pty);
  pty.Type("ab");
  ASSERT_TRUE(pty.WaitForOutput("b", 10s)) << pty.Output();
  const std::size_t before = pty.Output().size();
  pty.Type("\x1a");
  ASSERT_TRUE(pty.WaitForOutput("\x1b[?1049h", 10s, before)) << pty.Output();  // back after fg
  pty.Type("c");
  ASSERT_TRUE(pty.WaitForOutput("c", 10s, before)) << pty.Output();
  ended_ = pty.Output().size();
  End(pty);
  const std::string out = pty.Output();
  EXPECT_EQ(Count(out, "\x1b[22;2t"), 2u) << "title pushes";
  EXPECT_EQ(Count(out, "\x1b[23;2t"), 2u) << "title pops";
  EXPECT_EQ(Count(out, "\x1b[?1049h"), 2u) << "entries";
  EXPECT_EQ(Count(out, "\x1b[?1049l"), 2u) << "leaves";
}

// Where the terminal keeps no title stack, the title is never touched.
TEST_F(TerminalSession, NoTitleWhereItCannotBeGivenBack) {
  PtySession pty(Binary, folder_.Path(), 80, 25, {"TERM=rxvt-unicode-256color"});
  StartEditing(pty);
  End(pty);
  EXPECT_EQ(pty.Output().find("\x1b]2;"), std::string::npos);
  EXPECT_EQ(pty.Output().find("\x1b[22;2t"), std::string::npos);
}

// While the terminal is too small for the page, typing, pastes and Esc change nothing; Alt-F10
// and its answer still end the program, and the text typed before is kept in AS.
TEST_F(TerminalSession, KeysWhileThePageIsHiddenAreIgnoredButTheEnd) {
  PtySession pty(Binary, folder_.Path(), 80, 25);
  StartEditing(pty);
  pty.Type("seen");
  ASSERT_TRUE(pty.WaitForOutput("seen", 10s)) << pty.Output();
  pty.Resize(79, 24);
  ASSERT_TRUE(pty.WaitForOutput("needs at least 80x24", 10s)) << pty.Output();
  // Characters the character set lacks (the typed quotes, the pasted dash) count for nothing too.
  pty.Type("unseen\xe2\x80\x9cquoted\xe2\x80\x9d\x1b[200~pasted\xe2\x80\x94\nlines\n\x1b[201~\r");
  pty.Type(AltF10);  // its question cannot be seen either
  std::this_thread::sleep_for(300ms);
  pty.Type("y");
  ASSERT_TRUE(pty.Wait(20s)) << pty.Output();
  std::ifstream as(folder_ / "AS", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(as)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(text.starts_with("seen\r\n")) << text.substr(0, 40);
  EXPECT_EQ(text.find("unseen"), std::string::npos);
  EXPECT_EQ(text.find("pasted"), std::string::npos);
  EXPECT_EQ(text.find('"'), std::string::npos) << text.substr(0, 40);
}

// Under an ISO 8859-1 locale the terminal types é as one byte: it is typed as é.
TEST_F(TerminalSession, Latin1LocaleIsReadInItsOwnCharset) {
  PtySession pty(Binary, folder_.Path(), 80, 25, {"LANG=en_US.ISO-8859-1"});
  StartEditing(pty);
  pty.Type("caf\xe9!");
  EXPECT_TRUE(pty.WaitForOutput("caf\xc3\xa9!", 10s)) << pty.Output();
  ended_ = pty.Output().size();
  End(pty);
}

// Where the terminal says it knows synchronized output, a large frame comes between its set and
// reset, so that it never tears; a typed key's frame stays as small as it was.
TEST_F(TerminalSession, LargeFramesAreSynchronizedWhereTheTerminalKnowsHow) {
  for (const bool answered : {false, true}) {
    PtySession pty(Binary, folder_.Path(), 80, 25);
    StartEditing(pty);
    if (answered) pty.Type("\x1b[?2026;2$y");  // the DECRPM answer to the query sent at the start
    std::size_t typed = pty.Output().size();
    pty.Type("q");
    ASSERT_TRUE(pty.WaitForOutput("q", 10s, typed)) << pty.Output();
    typed = pty.Output().size();
    pty.Type("\x1b[21~");  // F10: a help page, the whole screen anew
    ASSERT_TRUE(pty.WaitForOutput("QUILLBRIGHT HELP", 10s, typed)) << pty.Output();
    pty.Type("\x1b");
    ended_ = pty.Output().size();
    End(pty);
    const std::string out = pty.Output();
    EXPECT_EQ(Count(out, "\x1b[?2026h") > 0, answered);
    EXPECT_EQ(Count(out, "\x1b[?2026h"), Count(out, "\x1b[?2026l"));
    if (answered) {
      EXPECT_GE(out.find("\x1b[?2026h"), typed) << "the typed key's frame was wrapped";
    }
  }
}

// A wheel notch moves the page three lines: the terminal scrolls them, and only the three lines
// that came in are drawn.
TEST_F(TerminalSession, AWheelNotchScrollsThreeLinesAndDrawsOnlyThose) {
  PtySession pty(Binary, folder_.Path(), 80, 25);
  StartEditing(pty);
  std::string lines;
  for (int n = 1; n <= 40; ++n) lines += "line " + std::to_string(n) + " of the pasted text\n";
  pty.Type("\x1b[200~" + lines + "\x1b[201~");
  ASSERT_TRUE(pty.WaitForOutput("line 40 of", 10s)) << pty.Output();
  std::this_thread::sleep_for(300ms);
  const std::size_t before = pty.Output().size();
  pty.Type("\x1b[<64;10;5M");  // the wheel turned up a notch
  ASSERT_TRUE(pty.WaitForOutput("\x1b[r", 10s, before)) << pty.Output().substr(before);
  std::this_thread::sleep_for(300ms);
  const std::string frame = pty.Output().substr(before);
  EXPECT_NE(frame.find("\x1bM\x1bM\x1bM\x1b[r"), std::string::npos) << frame;
  EXPECT_LT(frame.size(), 3u * 90 + 120) << frame;
  ended_ = pty.Output().size();
  End(pty);
}

// GNU screen holds a lone Esc while button reports are asked for: there the mouse is off
// unless CUST.QZ asks for it.
TEST_F(TerminalSession, UnderGnuScreenTheMouseIsAskedForOnlyWhenCustQzSaysSo) {
  struct Case {
    std::vector<std::string> environment;
    std::string setting;
    bool mouse;
  };
  const Case cases[] = {{{}, "", true},
                        {{"STY=4321.pts-1.host"}, "", false},
                        {{"STY=4321.pts-1.host"}, "MOUSE=ON", true},
                        {{}, "MOUSE=OFF", false}};
  for (const Case& c : cases) {
    std::ofstream(folder_ / "CUST.QZ", std::ios::binary) << CustomisedSettings({{40, c.setting}});
    PtySession pty(Binary, folder_.Path(), 80, 25, c.environment);
    StartEditing(pty);
    ended_ = pty.Output().size();
    End(pty);
    EXPECT_EQ(pty.Output().find("\x1b[?1000h") != std::string::npos, c.mouse) << c.setting << " " << c.environment.size();
  }
}

}  // namespace

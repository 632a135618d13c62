// Alt-L: the block, or the cursor line, to the system clipboard as UTF-8 lines.
#include "commands/system_clipboard.h"

#include <gtest/gtest.h>

#include "support/editor_test.h"

using SystemClipboard = BootedEditor;

TEST_F(SystemClipboard, TheBlockOrTheCursorLineGoesAsUtf8Lines) {
  s.SetLine(1, "Caf\x82 \xC9\xCD\xBB", PerCharacter({14, 14, 14, 14, 7, 2, 2, 2}));
  s.SetLine(2, " ", Uniform(7));
  s.SetLine(3, "a\tb", Uniform(7));
  s.SetLine(4, "not in the block", Uniform(7));
  s.Press({"Alt-L"});  // no block: the cursor line
  EXPECT_EQ(s.console.Clipboard(), "Caf\xC3\xA9 \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\n");
  EXPECT_NE(s.Row(22).find("(OSC 52); lines: 1"), std::string::npos) << s.Row(22);
  EXPECT_EQ(s.CursorRow(), 1);
  MarkBlock(s, 1, 1, 3, 1);
  s.Press({"Alt-L"});
  EXPECT_EQ(s.console.Clipboard(), "Caf\xC3\xA9 \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\n\na\tb\n");
  EXPECT_NE(s.Row(22).find("lines: 3"), std::string::npos) << s.Row(22);
  EXPECT_EQ(s.ed.TextLines(1), "Caf\x82 \xC9\xCD\xBB");  // the document is as it was
  EXPECT_EQ(s.ed.BlockStart, 1);
}

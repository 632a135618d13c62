#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frame/short_name.h"
#include "support/editor_test.h"
#include "support/host_file.h"

namespace {

void Save(Session& s, const std::string& name, const std::string& partialAnswer = "") {
  s.Queue({"F8", "y"});
  std::string keys = name + "\r";
  if (s.ed.BlockStart != 0 && s.ed.BlockEnd != 0) keys += partialAnswer + "\r";
  s.Type(keys);
}

}  // namespace

using SaveDocument = BootedEditor;

TEST_F(SaveDocument, WritesTheWorkedExamplePair) {
  s.SetLine(1, "Hi", PerCharacter({10, 14}));
  s.SetLine(2, "ok", Uniform(7));
  Save(s, "PAIR");
  EXPECT_EQ(s.ReadFile("PAIR"), "\x48\x69\x0d\x0a\x6f\x6b\x0d\x0a\x1a");
  EXPECT_EQ(s.ReadFile("PAIR.AT4"), "\x3c\x0e\x0d\x0a\x6b\x0d\x0a\x1a");
  EXPECT_EQ(s.ed.CurrentName, "PAIR");
  EXPECT_EQ(s.ed.LoadedName, "AS");
  EXPECT_EQ(s.ed.AutoSaveCount, 0);
}

TEST_F(SaveDocument, SkipsVacantSlotsAndTheBlankLinesAfterTheText) {
  for (int n : {1, 2, 4, 5}) s.SetLine(n, "line " + std::to_string(n), Uniform(7));
  s.SetLine(3, " ", Uniform(7));
  s.SetLine(30, std::string(1, static_cast<char>(176)), Uniform(7));
  Save(s, "five");
  EXPECT_EQ(s.ReadFile("five"), "line 1\r\nline 2\r\n \r\nline 4\r\nline 5\r\n\x1a");
  EXPECT_EQ(s.ReadFile("five.at4"), "k\r\nk\r\nk\r\nk\r\nk\r\n\x1a");
}

TEST_F(SaveDocument, ColourBytesThatLookLikeLineEndsAreEncoded) {
  s.SetLine(1, "abc", PerCharacter({10, 13, 26}));
  Save(s, "ENC");
  EXPECT_EQ(s.ReadFile("ENC.AT4"), "<?=\r\n\x1a");
  s.Queue({"F6", "y"});
  s.Type("ENC\r");
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({10, 13, 26}));
}

TEST_F(SaveDocument, PartialSaveWritesTheBlockOnlyWhenAnsweredYes) {
  for (int n = 1; n <= 4; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(7));
  const std::pair<const char*, const char*> answers[] = {{"y", "line 2\r\nline 3\r\n\x1a"},
                                                         {"n", "line 1\r\nline 2\r\nline 3\r\nline 4\r\n\x1a"},
                                                         {"", "line 1\r\nline 2\r\nline 3\r\nline 4\r\n\x1a"},
                                                         {"yes", "line 1\r\nline 2\r\nline 3\r\nline 4\r\n\x1a"}};
  for (auto [answer, written] : answers) {
    s.ed.BlockStart = 2;
    s.ed.BlockEnd = 3;
    Save(s, "PART", answer);
    EXPECT_EQ(s.ReadFile("PART"), written) << answer;
    EXPECT_EQ(s.ed.BlockStart, 0);
    EXPECT_EQ(s.ed.BlockEnd, 0);
  }
}

TEST_F(SaveDocument, ABackwardsBlockSavedPartiallyWritesEmptyFiles) {
  s.SetLine(1, "text", Uniform(7));
  s.ed.BlockStart = 5;
  s.ed.BlockEnd = 2;
  Save(s, "EMPTY", "Y");
  EXPECT_EQ(s.ReadFile("EMPTY"), "\x1a");
  EXPECT_EQ(s.ReadFile("EMPTY.AT4"), "\x1a");
}

TEST_F(SaveDocument, ANameBeginningWithAnExclamationMarkHasNoColourFile) {
  s.SetLine(1, "note", Uniform(7));
  Save(s, "!NOTE");
  EXPECT_EQ(s.ReadFile("!NOTE"), "note\r\n\x1a");
  EXPECT_FALSE(s.FileExists("!NOTE.AT4"));
}

TEST_F(SaveDocument, EnterAtThePromptSavesUnderTheLoadedName) {
  s.SetLine(1, "auto", Uniform(7));
  Save(s, "");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(s.ReadFile("AS"), "auto\r\n\x1a");
}

TEST_F(SaveDocument, NamesDifferingInCaseAreOneFile) {
  s.WriteFile("letter.txt", "old\r\n\x1a");
  s.SetLine(1, "new", Uniform(7));
  Save(s, "Letter.Txt");
  s.Type("y");  // it exists: replace it
  EXPECT_EQ(s.ReadFile("letter.txt"), "new\r\n\x1a");
  EXPECT_TRUE(s.FileExists("letter.at4"));
}

// Names that would destroy a file of their own or of the program, a name a work file of the
// program goes by, and a folder in the way: error 64, nothing written, and the document, its
// marks and its count as they were.
TEST_F(SaveDocument, RefusedNamesWriteNothingAndLeaveTheMarks) {
  std::filesystem::create_directory(s.folder / "FOLDER.TXT");
  s.SetLine(1, "text", Uniform(7));
  s.SetLine(2, "more", Uniform(7));
  for (const char* name : {"NOTE.AT4", "note.at4", "EMSG", "emsg", "+NOTE", "FOLDER.TXT"}) {
    s.ed.BlockStart = 2;
    s.ed.BlockEnd = 0;  // half a block: the whole document is saved
    Save(s, name);
    EXPECT_EQ(s.ed.MessageNumber, 64) << name;
    EXPECT_EQ(s.ed.BlockStart, 2) << name;
    EXPECT_EQ(s.ed.BlockEnd, 0) << name;
    s.Press({"Enter"});
  }
  EXPECT_FALSE(s.FileExists("NOTE.AT4"));
  EXPECT_FALSE(s.FileExists("EMSG"));
  EXPECT_TRUE(std::filesystem::is_directory(s.folder / "FOLDER.TXT"));
  for (const auto& entry : std::filesystem::directory_iterator(s.folder))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".qb-")) << entry.path();
  Save(s, "OTHER");  // no partial save is asked: no block was marked by the failed saves
  EXPECT_EQ(s.ReadFile("OTHER"), "text\r\nmore\r\n\x1a");
}

TEST_F(SaveDocument, TheSavedNoticeStaysOnTheMessageRowAfterTheRedraw) {
  s.SetLine(1, "text", Uniform(7));
  Save(s, "KEPT");
  EXPECT_EQ(s.Text(22, 1, 28), "Your work was saved in  KEPT");
  s.Type("x");
  EXPECT_EQ(s.ed.TextLines(1), "xext");
}

// The disk fills up while the colour file is written: neither old file is replaced.
TEST_F(SaveDocument, ADiskFullPartWayLeavesTheOldPairWhole) {
  s.WriteFile("PAIR", "old\r\n\x1a");
  s.WriteFile("PAIR.AT4", "k\r\n\x1a");
  s.SetLine(1, "new text", PerCharacter({1, 2, 3, 4, 5, 6, 7, 8}));
  s.disk.bytesUntilFull = 12;  // the new text file fits, its colour file does not
  Save(s, "PAIR");
  s.Type("y");  // it exists: replace it
  EXPECT_EQ(s.ed.MessageNumber, 61);
  EXPECT_EQ(s.ReadFile("PAIR"), "old\r\n\x1a");
  EXPECT_EQ(s.ReadFile("PAIR.AT4"), "k\r\n\x1a");
  EXPECT_EQ(s.ed.TextLines(1), "new text");
}

// F8 under the name of another document that exists asks once more; the document's own name,
// and a name that is free, do not.
TEST(SaveOverAnotherDocument, IsAskedOnceAndOnlyYesReplacesIt) {
  namespace fs = std::filesystem;
  const std::string oldText = "theirs\r\n\x1a", oldColours = "k\r\n\x1a";
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const struct {
    const char* name;
    bool text, colours;   // which files of OTHER exist
    const char* loadKeys; // loads the document first (its own name), or nothing
    const char* typed;    // the name typed at F8's prompt
    const char* answer;   // the key for the question; nullptr: no question expected
    bool replaced;
  } cases[] = {
      {"yes replaces", true, true, "", "other", "y", true},
      {"no keeps", true, true, "", "OTHER", "n", false},
      {"any other key keeps", true, true, "", "C:OTHER", "\r", false},
      {"a colour file alone asks", false, true, "", "OTHER", "N", false},
      {"a free name", false, false, "", "OTHER", nullptr, true},
      {"its own name", true, true, "OTHER", "", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    if (c.text) s.WriteFile("OTHER", oldText);
    if (c.colours) s.WriteFile("OTHER.AT4", oldColours);
    for (const char* file : {"OTHER", "OTHER.AT4"})
      if (s.FileExists(file)) fs::permissions(s.folder / file, mode);
    s.Boot();
    if (*c.loadKeys != '\0') {
      s.Queue({"F6", "y"});
      s.Type(std::string(c.loadKeys) + "\r");
    }
    s.SetLine(1, "mine", Uniform(7));
    s.Queue({"F8", "y"});
    s.Type(std::string(c.typed) + "\r");
    if (c.answer != nullptr) {
      EXPECT_NE(s.Row(22).find("OTHER exists: replace? Y/N"), std::string::npos) << s.Row(22);
      s.Type(c.answer);
    }
    EXPECT_EQ(s.FileExists("OTHER") ? s.ReadFile("OTHER") : "", c.replaced ? "mine\r\n\x1a" : c.text ? oldText : "");
    EXPECT_EQ(s.ReadFile("OTHER.AT4"), c.replaced ? "k\r\n\x1a" : oldColours);
    if (c.text) {
      EXPECT_EQ(fs::status(s.folder / "OTHER").permissions(), mode);
    }
    EXPECT_EQ(UpperCase(s.ed.CurrentName).ends_with("OTHER"), c.replaced || *c.loadKeys != '\0');
    s.Type("z");  // the keys still work
    EXPECT_EQ(s.ed.TextLines(1), "zine");
  }
}

// The host file behind a saved name: one the user may not write is a write-protected disk; a
// link of the user's own is written through (the linked file replaced in its own folder, the
// link kept, wherever it points); a link that leads nowhere is a bad name. Files keep their modes.
TEST(SaveThroughTheHost, ProtectedFilesAndLinks) {
  namespace fs = std::filesystem;
  using P = fs::perms;
  const P readOnly = P::owner_read | P::group_read | P::others_read;
  const P shared = P::owner_read | P::owner_write | P::group_read | P::group_write;
  const std::string oldText = "old\r\n\x1a", oldColours = "k\r\n\x1a";
  const struct {
    const char* name;
    std::string target;  // where LINKED and LINKED.AT4 point; "" for plain files of that name
    P mode;              // of the files (the link targets) before the save
    bool load;           // loaded first, so that F8 saves under its own name
    int16_t error;
  } cases[] = {
      {"a read-only file", "", readOnly, true, 70},
      {"a link beside it", "LETTER", shared, true, 0},
      {"a link out of the folder", "../outside/LETTER", shared, true, 0},
      {"a link that leads nowhere", "NOWHERE", shared, false, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mode == readOnly && geteuid() == 0) continue;  // root writes anything
    Session s;
    const fs::path outside = s.folder.parent_path() / "outside";
    fs::create_directory(outside);
    std::vector<fs::path> files;  // the files that hold the document
    for (const char* name : {"LINKED", "LINKED.AT4"}) {
      const std::string end = std::string(name).ends_with(".AT4") ? ".AT4" : "";
      const fs::path file = c.target.empty() ? s.folder / name : (s.folder / (c.target + end)).lexically_normal();
      if (c.target != "NOWHERE") {
        std::ofstream(file, std::ios::binary) << (end.empty() ? oldText : oldColours);
        fs::permissions(file, c.mode);
        files.push_back(file);
      }
      if (!c.target.empty()) fs::create_symlink(c.target + end, s.folder / name);
    }
    s.Boot();
    if (c.load) {
      s.Queue({"F6", "y"});
      s.Type("LINKED\r");
    }
    s.SetLine(1, "new", Uniform(7));
    s.Queue({"F8", "y"});
    s.Type(c.load ? "\r" : "LINKED\r");
    EXPECT_EQ(s.ed.MessageNumber, c.error);
    for (const fs::path& file : files) {
      const bool colours = file.string().ends_with(".AT4");
      EXPECT_EQ(ReadHostFile(file), c.error != 0 ? (colours ? oldColours : oldText) : (colours ? "k\r\n\x1a" : "new\r\n\x1a"))
          << file;
      EXPECT_EQ(fs::status(file).permissions(), c.mode) << file;
    }
    for (const char* name : {"LINKED", "LINKED.AT4"})
      EXPECT_EQ(fs::is_symlink(s.folder / name), !c.target.empty()) << name;
    EXPECT_FALSE(fs::exists(s.folder / "NOWHERE"));
    EXPECT_EQ(s.HiddenFiles(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_empty(outside) || !fs::directory_iterator(outside)->path().filename().string().starts_with(".qb-"));
    fs::remove_all(outside);
  }
}

// A replaced file keeps its owner and group where the process may set them (root may).
TEST(SaveThroughTheHost, TheReplacedFileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  constexpr uid_t Nobody = 65534;
  Session s;
  s.WriteFile("THEIRS", "old\r\n\x1a");
  ASSERT_EQ(chown((s.folder / "THEIRS").c_str(), Nobody, Nobody), 0);
  s.Boot();
  s.Queue({"F6", "y"});
  s.Type("THEIRS\r");
  s.SetLine(1, "new", Uniform(7));
  s.Queue({"F8", "y"});
  s.Type("\r");
  EXPECT_EQ(s.ReadFile("THEIRS"), "new\r\n\x1a");
  struct stat status;
  ASSERT_EQ(stat((s.folder / "THEIRS").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, Nobody);
  EXPECT_EQ(status.st_gid, Nobody);
}

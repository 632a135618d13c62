// The soak's own machinery: its checks catch what they are for, and its stream reaches every
// command of the key table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/key_table.h"
#include "frame/error_number.h"
#include "soak/episode.h"
#include "soak/invariants.h"
#include "soak/key_draw.h"
#include "soak/shadow_disk.h"
#include "support/key_script.h"
#include "support/scripted_editor.h"

namespace {

// No editor runs here: a row counts as reached when one of its keys occurs among the drawn steps.
// Steps without a key are passed over.
TEST(SoakStream, ReachesEveryRowOfTheKeyTable) {
  std::set<std::string_view> reached;
  for (const ScriptStep& step : DrawSteps(7, 100000))
    for (const KeyCommand& row : KeyTable())
      if (step.key && std::find(row.keys.begin(), row.keys.end(), *step.key) != row.keys.end()) reached.insert(row.name);
  for (const KeyCommand& row : KeyTable()) EXPECT_TRUE(reached.contains(row.name)) << row.name;
}

TEST(SoakStream, AScriptLineReadsBackAsTheSameSteps) {
  const std::vector<ScriptStep> steps = DrawSteps(11, 2000);
  const std::vector<ScriptStep> again = ParseKeyScript(KeyScriptLine(steps));
  // ASSERT, because the loop below indexes both vectors by the positions of steps and would read
  // past the end of a shorter one.
  ASSERT_EQ(again.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(again[i].key, steps[i].key) << i;
    EXPECT_EQ(again[i].fault, steps[i].fault) << i;
    EXPECT_EQ(again[i].mouse, steps[i].mouse) << i;
  }
  // The comparison would also hold for a draw without mouse steps, so this makes sure that some
  // were among those compared.
  EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](const ScriptStep& step) { return step.mouse.has_value(); }));
  // Printing joins neighbouring characters into one string: the bare y and the quoted text after
  // F8 become "yA ...", while "x" stands alone because mouse steps surround it.
  EXPECT_EQ(KeyScriptLine(ParseKeyScript(R"(F8 y "A \"b\" \x01" Enter Press@3,4 "x" Release-None@25,80 Scan-140 {full 3})")),
            R"(F8 "yA \"b\" \x01" Enter Press@3,4 "x" Release-None@25,80 Scan-140 {full 3})");
}

// A booted editor with one line broken in each way the store can break.
TEST(SoakChecks, EachBrokenRuleIsNamed) {
  struct Case {
    const char* rule;
    std::function<void(Editor&)> breakIt;
  };
  // The two colours cases are an empty colour string and one whose two bytes fit neither a whole
  // line (one byte) nor the three characters of "abc". The length case is one character over 80.
  const Case cases[] = {
      {"colours", [](Editor& ed) { ed.ColourLines.Set(3, ""); }},
      {"colours", [](Editor& ed) { ed.TextLines.Set(3, "abc"), ed.ColourLines.Set(3, "\x01\x02"); }},
      {"paint", [](Editor& ed) { ed.TextLines.Set(3, "ab"), ed.ColourLines.Set(3, "\x01\x40"); }},
      {"length", [](Editor& ed) { ed.TextLines.Set(3, std::string(81, 'x')); }},
      {"store", [](Editor& ed) { ed.TextLines.Set(0, "slot 0"); }},
      {"view", [](Editor& ed) { ed.TopOffset = static_cast<int16_t>(ed.Capacity); }},
      {"cursor", [](Editor& ed) { ed.screen.Locate(23, 5); }},
      {"status", [](Editor& ed) { ed.screen.Locate(4, 9); }},
      {"exception", [](Editor& ed) { ed.LastProgramFault = "caught by the edit loop"; }},
  };
  for (const Case& c : cases) {
    ScriptedEditor se({{9, "190"}});
    se.Run({Key::Character(KeyChars::Enter)});
    const OutsideSlots outside(se.ed());
    // The untouched editor has to pass first, so that the rule named below can come from breakIt
    // alone. Each case boots its own editor, which keeps one damage out of the next case.
    EXPECT_EQ(CheckBetweenKeys(se.ed(), outside, Next::StatusRefresh, false, true), "");
    c.breakIt(se.ed());
    EXPECT_EQ(RuleOf(CheckBetweenKeys(se.ed(), outside, Next::StatusRefresh, false, true)), c.rule);
  }
}

TEST(SoakChecks, AFileThatIsNeitherOldNorNewIsNamed) {
  ScriptedEditor se;
  ShadowDisk shadow(se.disk, se.hostDisk);
  se.WriteFile("NOTE", "old");
  // The protection is switched on after Write, so the file opens and takes its bytes and the error
  // comes as late as Commit.
  EXPECT_THROW(
      {
        auto file = shadow.OpenWrite("NOTE", WriteMode::Create);
        file->Write("new");
        se.disk.writeProtected = true;
        file->Commit();
      },
      ErrorNumber);
  EXPECT_EQ(shadow.Check(), "");  // the failed write left the old file
  se.disk.writeProtected = false;
  auto file = shadow.OpenWrite("NOTE", WriteMode::Create);
  file->Write("new");
  file->Commit();
  EXPECT_EQ(shadow.Check(), "");
  // This write is opened and dropped without a commit. The "half" put on the disk next is neither
  // the committed "new" nor anything written through the shadow.
  shadow.OpenWrite("NOTE", WriteMode::Create);
  se.WriteFile("NOTE", "half");  // as a write that broke its promise would leave it
  EXPECT_EQ(RuleOf(shadow.Check()), "files");
}

// Part of the episodes run on the largest store, part on the smallest.
TEST(SoakEpisodes, SomeRunOnTheLargestStoreAndSomeOnTheSmallest) {
  int largest = 0, smallest = 0;
  for (uint64_t episode = 0; episode < 100; ++episode) {
    // The capacity is read from the second step, which has to be there even when the third
    // argument is 0. The whole text is compared, and each match adds 1 to its sum.
    const std::string capacity = EpisodeSteps(1, episode, 0)[1].fault;
    largest += capacity == "set 9 " + std::to_string(MaxCapacity);
    smallest += capacity == "set 9 24";
  }
  EXPECT_GT(largest, 5);
  EXPECT_GT(smallest, 5);
}

TEST(SoakEpisodes, TheSameStepsGiveTheSameRun) {
  const std::vector<ScriptStep> steps = EpisodeSteps(3, 4, 1000);
  // The two runs differ in the second argument alone, so equal keys show that the additional
  // checks do not steer the run.
  EXPECT_EQ(RunEpisode(steps, false).keys, RunEpisode(steps, true).keys);
}

}  // namespace

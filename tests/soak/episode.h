// One episode of the soak: a fresh working folder and a fresh editor, the settings, then the
// steps one by one, with every check of invariants.h and of the shadow disk made each time the
// editor waits for a key; a command that takes thousands of keys without coming back to the
// edit loop is stuck. When a run of the program is over, undoing every step must bring back
// the state it began in and redoing them the state it ended in (undo_check.h). Alt-F10 ends the program; the next key starts it again on the same
// folder. An episode is a list of steps: {set LINE VALUE} at its head sets a line of CUST.QZ;
// {full N}, {protect}, {notready}, {folder NAME} change the faulty disk, {offline N} and
// {paper N} the printers (printer N+1 does not answer, LPT1: runs out of paper after N more
// bytes), and {clear} ends every fault.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/key_script.h"

struct SoakFailure {
  std::string what;   // the rule broken, then the details
  std::size_t steps;  // the failure shows within the first so many steps
};

struct EpisodeResult {
  std::optional<SoakFailure> failure;
  std::size_t keys = 0;  // keys the editor took
};

// The steps of episode `number` of a soak with this seed: its settings, then `keys` keys.
std::vector<ScriptStep> EpisodeSteps(uint64_t seed, uint64_t number, std::size_t keys);
// The whole store is checked at every key when `everyKey`, else at every 32nd and at the end
// (a run that fails is shrunk with every key checked, so the failure shows where it happens).
// The shipped files come from `dataFolder` (the source tree's data/ unless given).
EpisodeResult RunEpisode(const std::vector<ScriptStep>& steps, bool everyKey, const std::filesystem::path& dataFolder = {});
// The rule a failure broke: its text up to the first colon.
std::string RuleOf(const std::string& what);

// Making a failing episode short: steps are left out, in halves, then quarters and so on down
// to single steps, as long as the episode still fails by the same rule; each try runs in a
// child process of its own.
#pragma once
#include <chrono>
#include <vector>

#include "soak/episode.h"

// The shortest failing steps found within the time given.
std::vector<ScriptStep> Shrink(std::vector<ScriptStep> steps, const SoakFailure& failure, std::chrono::seconds budget,
                               unsigned secondsPerTry);

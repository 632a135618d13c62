/*
 * Goes over the steps leaving out one chunk at a time, and keeps the shorter list when RunIsolated
 * shows the same rule broken. The chunk is halved once a whole pass removes nothing.
 */
#include "soak/shrink.h"

#include "soak/isolated_run.h"

std::vector<ScriptStep> Shrink(std::vector<ScriptStep> steps, const SoakFailure& failure, std::chrono::seconds budget,
                               unsigned secondsPerTry) {
  const auto deadline = std::chrono::steady_clock::now() + budget;
  const std::string rule = RuleOf(failure.what);
  steps.resize(std::min(steps.size(), failure.steps));
  for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1;) {
    bool shortened = false;
    for (std::size_t start = 0; start < steps.size();) {
      // The clock is read between tries, so the last one can overrun the budget.
      if (std::chrono::steady_clock::now() > deadline) return steps;
      std::vector<ScriptStep> candidate = steps;
      candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                      candidate.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, steps.size())));
      const EpisodeResult result = RunIsolated(candidate, secondsPerTry);
      if (result.failure && RuleOf(result.failure->what) == rule) {
        // Steps after the point of failure go too. The start stays where it is, since the next
        // chunk has moved down to it.
        candidate.resize(std::min(candidate.size(), result.failure->steps));
        steps = std::move(candidate);
        shortened = true;
      } else {
        start += chunk;
      }
    }
    if (!shortened) {
      if (chunk == 1) break;
      chunk /= 2;
    }
  }
  return steps;
}

// An episode run in a child process of its own, so that a crash or a hang of the editor is
// a result like any other: the child runs the episode and tells its result through a pipe;
// a child killed by a signal, or by its alarm when it takes too long, reports that instead.
#pragma once
#include <functional>
#include <sys/types.h>

#include "soak/episode.h"

class IsolatedRun {
 public:
  // Forks; the child runs `work` with an alarm of `seconds`.
  IsolatedRun(const std::function<EpisodeResult()>& work, unsigned seconds);
  IsolatedRun(IsolatedRun&& other) noexcept;
  IsolatedRun& operator=(IsolatedRun&&) = delete;
  ~IsolatedRun();

  // Readable once the child has said all it will say.
  int Fd() const { return fd_; }
  // Waits for the child and gives its result; a crash or a hang is a failure of its own rule
  // ("crash", "hang") within all the steps.
  EpisodeResult Finish(std::size_t steps);

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  unsigned seconds_;
};

// Runs the steps in a child process and waits for the result.
EpisodeResult RunIsolated(const std::vector<ScriptStep>& steps, unsigned seconds);

// The random-key soak: episodes of seeded random keys (episode.h), each in a child process of
// its own, until the keys asked for have been typed; then keys per second. On a failure: the
// seed and episode, and the failing keys shrunk to the shortest run found, as one line that a
// regression test can replay (tests/soak/soak_regression_test.cpp).
//
//   soak [--keys N] [--seed S] [--jobs J] [--episode-keys K] [--shrink-seconds T]
//   soak --seed S --episode E      one episode, in this process (for a debugger)
//   soak --replay 'LINE'           the steps of a line, in this process
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "soak/episode.h"
#include "soak/isolated_run.h"
#include "soak/shrink.h"
#include "support/session.h"

namespace {

struct Options {
  std::size_t keys = 100000, episodeKeys = 10000;
  uint64_t seed = std::random_device()();
  unsigned jobs = 1, shrinkSeconds = 120, secondsPerEpisode = 120;
  std::optional<uint64_t> episode;
  std::optional<std::string> replay;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "soak: " << problem
            << "\nusage: soak [--keys N] [--seed S] [--jobs J] [--episode-keys K] [--shrink-seconds T]\n"
               "       soak --seed S --episode E\n       soak --replay 'LINE'\n";
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) Usage(option + " needs a value");
    const std::string value = argv[++i];
    try {
      if (option == "--keys") options.keys = std::stoull(value);
      else if (option == "--seed") options.seed = std::stoull(value);
      else if (option == "--jobs") options.jobs = std::max(1u, static_cast<unsigned>(std::stoul(value)));
      else if (option == "--episode-keys") options.episodeKeys = std::max<std::size_t>(1, std::stoull(value));
      else if (option == "--shrink-seconds") options.shrinkSeconds = static_cast<unsigned>(std::stoul(value));
      else if (option == "--episode") options.episode = std::stoull(value);
      else if (option == "--replay") options.replay = value;
      else Usage("no option " + option);
    } catch (const std::logic_error&) {
      Usage("not a number for " + option + ": " + value);
    }
  }
  return options;
}

int Report(const EpisodeResult& result) {
  if (!result.failure) {
    std::cout << "soak: " << result.keys << " keys, nothing broke\n";
    return 0;
  }
  std::cout << "soak: " << result.failure->what << " (within " << result.failure->steps << " steps)\n";
  return 1;
}

int Failed(const Options& options, uint64_t episode, const SoakFailure& failure) {
  std::cout << "soak: FAILED in episode " << episode << " of seed " << options.seed << ": " << failure.what << "\n";
  std::cout << "soak: shrinking " << failure.steps << " steps (for at most " << options.shrinkSeconds << " s)\n"
            << std::flush;
  const std::vector<ScriptStep> steps = EpisodeSteps(options.seed, episode, options.episodeKeys);
  const std::vector<ScriptStep> shortest =
      Shrink(steps, failure, std::chrono::seconds(options.shrinkSeconds), options.secondsPerEpisode);
  const EpisodeResult check = RunIsolated(shortest, options.secondsPerEpisode);
  std::cout << "soak: " << shortest.size() << " steps still fail"
            << (check.failure ? " with " + check.failure->what : std::string(" (no longer, when run alone)")) << ":\n"
            << KeyScriptLine(shortest) << "\n"
            << "soak: again with --seed " << options.seed << " --episode " << episode << " --episode-keys "
            << options.episodeKeys << ", or --replay with the line\n";
  return 1;
}

// A copy of the shipped data folder beside the episodes' folders, in memory where they are.
class DataCopy {
 public:
  DataCopy() : path_(std::filesystem::temp_directory_path() / ("quillbright-soak-data-" + std::to_string(::getpid()))) {
    std::filesystem::copy(ShippedDataFolder(), path_, std::filesystem::copy_options::recursive);
  }
  ~DataCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

int Soak(const Options& options) {
  const DataCopy data;
  const auto start = std::chrono::steady_clock::now();
  struct Running {
    Running(uint64_t number, IsolatedRun child) : episode(number), run(std::move(child)) {}
    uint64_t episode;
    IsolatedRun run;
  };
  std::vector<std::unique_ptr<Running>> running;
  std::size_t keysStarted = 0, keysTaken = 0;
  uint64_t nextEpisode = 0;
  while (keysStarted < options.keys || !running.empty()) {
    while (running.size() < options.jobs && keysStarted < options.keys) {
      const uint64_t episode = nextEpisode++;
      const std::size_t keys = std::min(options.episodeKeys, options.keys - keysStarted);
      keysStarted += keys;
      running.push_back(std::make_unique<Running>(
          episode, IsolatedRun([&] { return RunEpisode(EpisodeSteps(options.seed, episode, keys), false, data.Path()); },
                               options.secondsPerEpisode)));
    }
    std::vector<pollfd> fds;
    for (const auto& one : running) fds.push_back({one->run.Fd(), POLLIN, 0});
    ::poll(fds.data(), fds.size(), -1);
    for (std::size_t i = fds.size(); i-- > 0;) {
      if (fds[i].revents == 0) continue;
      const std::unique_ptr<Running> done = std::move(running[i]);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      const EpisodeResult result = done->run.Finish(options.episodeKeys * 2);
      keysTaken += result.keys;
      if (result.failure) return Failed(options, done->episode, *result.failure);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage children{};
  ::getrusage(RUSAGE_CHILDREN, &children);
  const auto secondsOf = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  const double processor = secondsOf(children.ru_utime) + secondsOf(children.ru_stime);
  std::printf("soak: %zu keys in %.1f s with %u job%s, %.0f keys/s; %.1f s of processor time, %.0f keys/s per core; "
              "seed %llu: nothing broke\n",
              keysTaken, seconds, options.jobs, options.jobs == 1 ? "" : "s", static_cast<double>(keysTaken) / seconds,
              processor, static_cast<double>(keysTaken) / processor, static_cast<unsigned long long>(options.seed));
  return 0;
}

}  // namespace

// The episodes' working folders go to memory where there is some (a tmpfs at /dev/shm): the
// soak is about the editor, and a disk would only slow it down. TMPDIR, when set, wins.
void WorkInMemory() {
  if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK | X_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
}

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  WorkInMemory();
  try {
    if (options.replay) return Report(RunEpisode(ParseKeyScript(*options.replay), true));
    if (options.episode) return Report(RunEpisode(EpisodeSteps(options.seed, *options.episode, options.episodeKeys), true));
    return Soak(options);
  } catch (const std::invalid_argument& bad) {
    Usage(bad.what());
  }
}

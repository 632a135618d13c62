// A program run on a pseudo-terminal of its own, for end-to-end tests that need the terminal
// itself: the bytes the program writes (read all the time, so that it never blocks), bytes
// typed at it, signals, the terminal closed under it, its exit status and the terminal's modes.
#pragma once
#include <termios.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class PtySession {
 public:
  // Starts `program` in `folder` on a terminal of `cols` x `rows`, with only TERM in its
  // environment and the `environment` entries ("NAME=value") after it (a TERM among them wins).
  PtySession(const std::filesystem::path& program, const std::filesystem::path& folder, int cols, int rows,
             const std::vector<std::string>& environment = {});
  ~PtySession();  // kills the program if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void Type(std::string_view bytes);
  // Until the program has written `text` (anywhere after the first `from` bytes) or the time is up.
  bool WaitForOutput(std::string_view text, std::chrono::milliseconds limit, std::size_t from = 0);
  std::string Output();
  void Signal(int signal);
  // The terminal takes another size (its program gets SIGWINCH).
  void Resize(int cols, int rows);
  // Closes the terminal's master side: the program's terminal is gone.
  void CloseTerminal();
  // The exit status as waitpid gives it, once the program has ended within the time (and all
  // it wrote has been read).
  std::optional<int> Wait(std::chrono::milliseconds limit);
  // The terminal's modes as they were at the start, and as they are now.
  const termios& OriginalModes() const { return original_; }
  std::optional<termios> Modes() const;

 private:
  void Read();

  int master_ = -1, stop_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool ended_ = false, drained_ = false;
  termios original_{};
  std::mutex mutex_;
  std::condition_variable grown_;
  std::string output_;
  std::thread reader_;
};

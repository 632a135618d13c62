// A program run in a tmux pane of its own, for end-to-end tests on a real terminal: a private
// tmux server on a socket in a fresh temporary folder, no user configuration, one session
// "qb" of 100x30. The pane is driven with tmux keys and read back by polling with a deadline.
// When the driver goes, the program in the pane is killed outright before the server, so that
// a hang-up cannot make it write anything into the folder while the folder is removed.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TmuxDriver {
 public:
  static bool Available();

  // Makes the temporary folder; nothing runs until Start.
  TmuxDriver();
  ~TmuxDriver();
  TmuxDriver(const TmuxDriver&) = delete;
  TmuxDriver& operator=(const TmuxDriver&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // Starts the server with `options` (tmux commands such as "set -g default-terminal
  // xterm-256color") in force before the session, whose pane runs `command` (no single quotes)
  // in `workFolder`.
  void Start(const std::string& command, const std::filesystem::path& workFolder,
             const std::vector<std::string>& options = {});

  // A tmux command on this server; its output.
  std::string Tmux(const std::string& arguments);
  void Keys(const std::string& keys);    // tmux key names, as send-keys takes them
  void Type(const std::string& text);    // literal text

  std::vector<std::string> Rows();
  // Row n (from 1) as the pane shows it, "" beyond its end.
  std::string Row(int n);
  std::string Dump();

  // Polls until `shown` holds or the deadline passes; the last answer.
  bool WaitFor(const std::function<bool()>& shown, std::chrono::milliseconds interval = std::chrono::milliseconds(20));
  bool WaitForText(const std::string& text);
  bool WaitForRow(int n, const std::string& start);

  // The program: the one child of the pane's shell.
  std::optional<int> ProgramPid();
  // The pane's own process: its shell, or the program the shell became.
  std::optional<int> PanePid();

 private:
  std::filesystem::path folder_;
  std::string socket_;
  bool started_ = false;
};

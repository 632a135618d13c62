// Whether the printer commands of a customisation file that is not the user's own may run: the
// user is asked once for each content of the file, and the answer is kept in the file
// "allowed-commands" of their own folder, a line "allow SHA256 PATH" or "refuse SHA256 PATH"
// each (the last line for a SHA-256 counts). A changed file has another SHA-256, so it is
// asked about again.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

class CommandTrust {
 public:
  // Settings whose commands run as written: the user's own, the shipped ones, or none.
  CommandTrust() = default;
  // The settings file `settings` as it is now; the answers are kept in `personalFolder`.
  CommandTrust(const std::filesystem::path& settings, std::filesystem::path personalFolder);

  // The user has not yet answered for these settings.
  bool Undecided() const { return untrusted_ && !answer_; }
  bool CommandsRun() const { return !untrusted_ || answer_.value_or(false); }
  // Kept for later sessions; where it cannot be written it holds for this session alone.
  void Answer(bool allowed);

 private:
  bool untrusted_ = false;
  std::optional<bool> answer_;
  std::string digest_;
  std::filesystem::path settings_, store_;
};

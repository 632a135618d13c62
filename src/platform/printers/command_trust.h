// Whether the printer commands of a customisation file that is not the user's own may run: the
// user is asked once for each folder and content of the file, and the answer is kept in the
// file "allowed-commands" of their own folder, a line "allowed SHA256 FOLDER" or "refused
// SHA256 FOLDER" each, FOLDER the folder's real path with its control bytes and "%" written as
// %XX (the last line for a folder and SHA-256 counts). The same file in another folder, where
// its relative paths name other scripts, and a changed file are asked about again. Lines of any
// other form, such as the "allow SHA256 PATH" of older versions that named no folder, allow
// nothing.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class CommandTrust {
 public:
  // Settings whose commands run as written: the user's own, the shipped ones, or none.
  CommandTrust() = default;
  // The settings read from `bytes` in `folder` (nothing: a file that could not be read whole,
  // whose commands stay refused); the answers are kept in `personalFolder`.
  CommandTrust(std::optional<std::string_view> bytes, const std::filesystem::path& folder,
               const std::filesystem::path& personalFolder);

  // The user has not yet answered for these settings.
  bool Undecided() const { return untrusted_ && !answer_; }
  bool CommandsRun() const { return !untrusted_ || answer_.value_or(false); }
  // Kept for later sessions; where it cannot be written it holds for this session alone.
  void Answer(bool allowed);

 private:
  bool untrusted_ = false;
  std::optional<bool> answer_;
  std::string key_;  // "SHA256 FOLDER", as the lines of the store end
  std::filesystem::path store_;
};

// The working folder's lock: a running editor holds an exclusive flock on the hidden file
// ".qb-lock" there, which names its process. The lock goes with the process however it ends
// (kill -9 included), so a later editor never finds a stale one; an editor that ends in order
// removes the file too.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // The process id that the lock file names, when another process holds the lock (0 when it
  // names none yet).
  std::optional<long> HeldBy() const { return heldBy_; }
  // Why the lock could not be taken in a folder that can be written, when something stands in
  // its way that is no lock ("it is a folder", "it is a link", a system error's words); ""
  // when it is held, here or by another. Another editor may be at work all the same.
  const std::string& Fault() const { return fault_; }
  // The folder cannot be written: no lock file can be made there.
  bool ReadOnly() const { return readOnly_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool held_ = false, readOnly_ = false;
  std::optional<long> heldBy_;
  std::string fault_;
};

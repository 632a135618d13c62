#include "platform/disk/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace {

constexpr const char* LockName = ".qb-lock";
// A lock file removed by its ending holder between our open and our flock is tried afresh.
constexpr int Attempts = 5;

// The process id at the start of the file; 0 when it names none.
long NamedProcess(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  long pid = 0;
  if (got > 0) std::from_chars(text, text + got, pid);
  return pid;
}

// What stands at the lock's place that is no lock, in the user's words; `error` when it is a
// plain file (one this user may not open, say).
std::string WhatStands(const std::filesystem::path& path, int error) {
  struct stat status;
  if (::lstat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (S_ISLNK(status.st_mode)) return "it is a link";
    if (S_ISFIFO(status.st_mode)) return "it is a FIFO";
    if (!S_ISREG(status.st_mode)) return "it is not a plain file";
  }
  return std::strerror(error);
}

// Whether the descriptor is still the file of that name (not one removed since it was opened).
bool StillNamed(int fd, const std::filesystem::path& path) {
  struct stat opened, named;
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : path_(folder / LockName) {
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    // O_NOFOLLOW: a link planted as the lock file is no lock, and is never written through.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
      readOnly_ = ::access(folder.c_str(), W_OK) != 0;
      // Another editor's lock can still be seen in a folder this one may not write.
      fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    // A folder that cannot be written has no lock to take: nothing in it writes AS.
    if (fd_ < 0) {
      if (!readOnly_) fault_ = WhatStands(path_, errno);
      return;
    }
    struct stat status;
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
      if (!readOnly_) fault_ = WhatStands(path_, errno);
      return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK)
        heldBy_ = NamedProcess(fd_);
      else if (!readOnly_)
        fault_ = std::strerror(errno);
      return;
    }
    if (StillNamed(fd_, path_)) break;
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) {
    fault_ = "it was replaced again and again";
    return;
  }
  held_ = true;
  if (readOnly_) return;
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
    // The lock holds without the name: the name only tells a second editor who it is.
  }
}

FolderLock::~FolderLock() {
  // Removed while still locked: a later editor either finds no file or locks a new one.
  if (held_ && !readOnly_) ::unlink(path_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

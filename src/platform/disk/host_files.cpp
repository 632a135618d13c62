/*
 * Wraps the POSIX open, read, write and close calls so that a failure leaves as a thrown
 * ErrorNumber. The wrappers hand errno to FailWith, which maps it through ErrorNumberOf. An
 * interrupted read or write is tried again instead of failing, and the two writers go on until the
 * host has taken the whole buffer.
 */
#include "platform/disk/host_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "frame/error_number.h"

int ErrorNumberOf(int error) {
  switch (error) {
    case ENOENT:
      return Errors::FileNotFound;
    case EEXIST:
      return Errors::FileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
      return Errors::DiskFull;
    case ENAMETOOLONG:
    case EISDIR:  // a folder stands where the file should be
    case ENOTDIR:
      return Errors::BadFileName;
    case EMFILE:
    case ENFILE:
      return Errors::TooManyFiles;
    case EROFS:
    case EACCES:
    case EPERM:
      return Errors::WriteProtected;
    default:
      return Errors::DiskMediaError;
  }
}

void FailWith(int error) { throw ErrorNumber{static_cast<int16_t>(ErrorNumberOf(error))}; }

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

void FileDescriptor::Close() {
  // Gives up the number before closing: when FailWith throws, the destructor finds -1 and does not
  // close a number that may already belong to another file.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) FailWith(errno);
}

FileDescriptor Open(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) FailWith(errno);
  return FileDescriptor(fd);
}

std::size_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) FailWith(errno);
  }
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      FailWith(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

void WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (put < 0) {
      if (errno == EINTR) continue;
      FailWith(errno);
    }
    // A write may take fewer bytes than asked; the rest goes round again, further along by that
    // amount.
    bytes.remove_prefix(static_cast<std::size_t>(put));
    offset += put;
  }
}

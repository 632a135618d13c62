// Host file calls for the platform's disk code: every failure comes out as the system's error
// number, and a descriptor closes itself.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <utility>

// The system's error number for a host errno value.
int ErrorNumberOf(int error);
[[noreturn]] void FailWith(int error);

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor();
  int get() const { return fd_; }
  // Closes now, so that a late write error (some file systems report them here) is seen.
  void Close();

 private:
  int fd_;
};

FileDescriptor Open(const std::filesystem::path& path, int flags);
// Up to `size` bytes; 0 at the end of the file.
std::size_t ReadSome(int fd, char* buffer, std::size_t size);
void WriteAll(int fd, std::string_view bytes);
void WriteAt(int fd, std::string_view bytes, off_t offset);

// The files of the drives A to D, by short names (an optional drive letter and colon, up to
// eight characters, an optional extension of up to three), compared without regard to case.
// Every failure is raised as the system's error number (53 not found, 58 exists, 61 disk
// full, 64 bad name, 67 too many files, 70 write-protected, 71 not ready, 72 other); no code
// above this interface looks at the host's errors.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Up to `size` bytes into `buffer`; 0 at the physical end of the file.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  // The host file it reads from, where the disk has such files: what settings may do can
  // depend on where they came from.
  virtual std::string HostPath() const { return {}; }
};

// A file being written. Nothing reaches the named file until Commit: the bytes go to a
// temporary file beside it, which Commit flushes to the disk and renames over the old file.
// An output file destroyed without Commit (an error part-way) leaves the old file whole and
// no temporary file behind.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Flushes the bytes to the disk: a disk that fills up says so here at the latest, and only
  // the rename is left for Commit.
  virtual void Finish() = 0;
  // Finishes the file if that is still to do, then puts it in place of the old one.
  virtual void Commit() = 0;
};

enum class WriteMode {
  Create,  // creates the file, or replaces an existing one
  Append,  // keeps an existing file's bytes up to its first byte 26 (or its physical end)
  New,     // creates the file and replaces nothing: its Commit fails with 58 when a file of
           // that name is there by then, one another program put there a moment ago included
};

class Disk {
 public:
  virtual ~Disk() = default;
  virtual std::unique_ptr<InputFile> OpenRead(std::string_view name) = 0;
  virtual std::unique_ptr<OutputFile> OpenWrite(std::string_view name, WriteMode mode) = 0;
  virtual bool Exists(std::string_view name) = 0;
  // The name as the drive spells it: that of the file the name reads from, its drive as given
  // (a user's "notes.txt" is "NOTES.TXT" when only that is there); the name itself when there
  // is no such file.
  virtual std::string NameOnDisk(std::string_view name) = 0;
  virtual void Delete(std::string_view name) = 0;
  // Fails with 58 when `to` exists and 53 when `from` does not.
  virtual void Rename(std::string_view from, std::string_view to) = 0;
  // The names on the drive that match a pattern with the wildcards * and ? ("*.*").
  virtual std::vector<std::string> List(std::string_view pattern) = 0;
  // Fixed-length records numbered from 1. A record beyond the end reads as `size` blanks; a
  // missing file is created empty when it is first read. Writing a record past the end
  // fills the records before it with blanks.
  virtual std::string ReadRecord(std::string_view name, int number, std::size_t size) = 0;
  virtual void WriteRecord(std::string_view name, int number, std::string_view record) = 0;
  // Commits files opened on this disk as one change: either every old file stays or, even when
  // the program is stopped part-way, every one is replaced (a pair is never half old, half new).
  virtual void CommitTogether(const std::vector<OutputFile*>& files) = 0;
};

// A Disk that passes everything on to another one, with faults that a test switches on:
// a disk that fills up, a write-protected disk and a drive that is not ready; and a watch on
// each step of writing a file, where a crash test can end the process.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "frame/disk.h"

class FaultyDisk : public Disk {
 public:
  explicit FaultyDisk(Disk& inner) : inner_(inner) {}

  // The disk is full once this many more bytes are written: a Write that goes past it writes
  // what fits and raises 61, and so does the Commit of a file on a disk that is full.
  std::optional<std::size_t> bytesUntilFull;
  // 70 from everything that would change the disk.
  bool writeProtected = false;
  // 71 from everything, open files included.
  bool notReady = false;
  // Called as each file is opened for reading, before it is: a test's fault of another kind
  // than the program's own errors (an exception of the library, a file another program
  // removes at that moment).
  std::function<void(std::string_view name)> onOpenRead;
  // Called at each step of writing a file: "opened NAME", "half written NAME" (in the middle of
  // each write), "written NAME", "finished NAME" (flushed, not yet in place).
  std::function<void(const std::string& step)> onStep;

  std::unique_ptr<InputFile> OpenRead(std::string_view name) override;
  std::unique_ptr<OutputFile> OpenWrite(std::string_view name, WriteMode mode) override;
  bool Exists(std::string_view name) override;
  std::string NameOnDisk(std::string_view name) override;
  void Delete(std::string_view name) override;
  void Rename(std::string_view from, std::string_view to) override;
  std::vector<std::string> List(std::string_view pattern) override;
  std::string ReadRecord(std::string_view name, int number, std::size_t size) override;
  void WriteRecord(std::string_view name, int number, std::string_view record) override;
  void CommitTogether(const std::vector<OutputFile*>& files) override;

  // Raises 71 when not ready; for the files this disk opened.
  void CheckReady() const;
  // Takes `bytes` from what is left before the disk is full; how many of them still fit.
  std::size_t Take(std::size_t bytes);
  bool Full() const { return bytesUntilFull == std::size_t{0}; }
  void Step(const std::string& step) const;

 private:
  void CheckWritable() const;
  Disk& inner_;
};

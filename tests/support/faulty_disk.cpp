/*
 * Puts switchable faults in front of another disk: calls check the flags that concern them and
 * then go on to the inner disk. Opened files are wrapped too and refer back to this disk, so a
 * fault switched on while a file is open still strikes, and the disk has to outlive its files.
 * Files and records draw on one shared byte budget. A single Commit takes the same path as a joint
 * one, through CommitTogether.
 */
#include "support/faulty_disk.h"

#include <algorithm>

#include "frame/error_number.h"

namespace {

class FaultyInputFile : public InputFile {
 public:
  FaultyInputFile(FaultyDisk& disk, std::unique_ptr<InputFile> inner) : disk_(disk), inner_(std::move(inner)) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    disk_.CheckReady();
    return inner_->Read(buffer, size);
  }

 private:
  FaultyDisk& disk_;
  std::unique_ptr<InputFile> inner_;
};

}  // namespace

class FaultyOutputFile : public OutputFile {
 public:
  FaultyOutputFile(FaultyDisk& disk, std::unique_ptr<OutputFile> inner, std::string_view name)
      : disk_(disk), inner_(std::move(inner)), name_(name) {
    disk_.Step("opened " + name_);
  }
  void Write(std::string_view bytes) override {
    disk_.CheckReady();
    // The room is taken first, then what fits is written in two halves with a step between them.
    // With 10 bytes to write and room for 7, 3 are written, then 4, then DiskFull is raised and no
    // "written" step is reported.
    const std::size_t fits = disk_.Take(bytes.size());
    const std::size_t half = fits / 2;
    inner_->Write(bytes.substr(0, half));
    disk_.Step("half written " + name_);
    inner_->Write(bytes.substr(half, fits - half));
    if (fits < bytes.size()) throw ErrorNumber{Errors::DiskFull};
    disk_.Step("written " + name_);
  }
  void Finish() override {
    disk_.CheckReady();
    // A budget used up to exactly 0 counts as full: 10 bytes with room for 10 are written, yet the
    // file cannot be finished. One byte has to remain.
    if (disk_.Full()) throw ErrorNumber{Errors::DiskFull};
    inner_->Finish();
    disk_.Step("finished " + name_);
  }
  void Commit() override { disk_.CommitTogether({this}); }
  // The wrapper keeps ownership; CommitTogether borrows the file to hand the inner disk its own
  // object.
  OutputFile& Inner() { return *inner_; }

 private:
  FaultyDisk& disk_;
  std::unique_ptr<OutputFile> inner_;
  std::string name_;
};

void FaultyDisk::Step(const std::string& step) const {
  if (onStep) onStep(step);
}

void FaultyDisk::CheckReady() const {
  if (notReady) throw ErrorNumber{Errors::DiskNotReady};
}

void FaultyDisk::CheckWritable() const {
  CheckReady();
  if (writeProtected) throw ErrorNumber{Errors::WriteProtected};
}

std::size_t FaultyDisk::Take(std::size_t bytes) {
  if (!bytesUntilFull) return bytes;
  // The smaller of the two keeps the subtraction from going below 0, where the unsigned count
  // would wrap to an enormous room.
  const std::size_t fits = std::min(bytes, *bytesUntilFull);
  *bytesUntilFull -= fits;
  return fits;
}

std::unique_ptr<InputFile> FaultyDisk::OpenRead(std::string_view name) {
  CheckReady();
  if (onOpenRead) onOpenRead(name);
  return std::make_unique<FaultyInputFile>(*this, inner_.OpenRead(name));
}

std::unique_ptr<OutputFile> FaultyDisk::OpenWrite(std::string_view name, WriteMode mode) {
  CheckWritable();
  return std::make_unique<FaultyOutputFile>(*this, inner_.OpenWrite(name, mode), name);
}

bool FaultyDisk::Exists(std::string_view name) {
  CheckReady();
  return inner_.Exists(name);
}

std::string FaultyDisk::NameOnDisk(std::string_view name) {
  CheckReady();
  return inner_.NameOnDisk(name);
}

void FaultyDisk::Delete(std::string_view name) {
  CheckWritable();
  inner_.Delete(name);
}

void FaultyDisk::Rename(std::string_view from, std::string_view to) {
  CheckWritable();
  inner_.Rename(from, to);
}

std::vector<std::string> FaultyDisk::List(std::string_view pattern) {
  CheckReady();
  return inner_.List(pattern);
}

std::string FaultyDisk::ReadRecord(std::string_view name, int number, std::size_t size) {
  CheckReady();
  if (writeProtected && !inner_.Exists(name)) CheckWritable();  // reading a missing record file creates it
  return inner_.ReadRecord(name, number, size);
}

void FaultyDisk::WriteRecord(std::string_view name, int number, std::string_view record) {
  CheckWritable();
  // Unlike Write, a record is not written in part: if it does not fit, the inner disk is not
  // called, though the remaining room is used up.
  if (Take(record.size()) < record.size()) throw ErrorNumber{Errors::DiskFull};
  inner_.WriteRecord(name, number, record);
}

void FaultyDisk::CommitTogether(const std::vector<OutputFile*>& files) {
  std::vector<OutputFile*> inner;
  // Each file is finished before any is put in place, so an error in the second leaves the first
  // uncommitted as well. The cast throws std::bad_cast for a file that is not a FaultyOutputFile.
  for (OutputFile* file : files) {
    auto& faulty = dynamic_cast<FaultyOutputFile&>(*file);
    faulty.Finish();
    inner.push_back(&faulty.Inner());
  }
  // Asked again here, since the protection may have been switched on after OpenWrite let the file
  // through.
  CheckWritable();
  inner_.CommitTogether(inner);
}

/*
 * Each changing call goes to the inner disk first, and the record of expected contents is altered
 * only once that call has returned, so an exception on the way leaves the old expectation
 * standing. Written bytes gather in a ShadowOutputFile and reach the record at commit. Expected
 * must be asked for a name before the change, since its first use reads the old contents from the
 * disk. Check then compares the names touched since the last check with what the other disk reads
 * back.
 */
#include "soak/shadow_disk.h"

#include <utility>

#include "files/document_pair.h"
#include "frame/error_number.h"
#include "frame/short_name.h"

namespace {

constexpr char EndOfFile = 26;

}  // namespace

// Keeps the bytes written, to know the file's contents once it is committed.
class ShadowOutputFile : public OutputFile {
 public:
  // `kept` is what the new bytes follow: the old text when appending, empty when the file is
  // replaced.
  ShadowOutputFile(ShadowDisk& disk, std::unique_ptr<OutputFile> inner, std::string key, std::string kept, bool appended)
      : disk_(disk), inner_(std::move(inner)), key_(std::move(key)), contents_(std::move(kept)), appended_(appended) {}
  void Write(std::string_view bytes) override {
    inner_->Write(bytes);
    contents_.append(bytes);
  }
  void Finish() override { inner_->Finish(); }
  // A single commit takes the group's path, so the expectation is updated in one place.
  void Commit() override { disk_.CommitTogether({this}); }

  OutputFile& Inner() { return *inner_; }
  void Committed() { disk_.Expected(key_) = contents_; }
  const std::string& Key() const { return key_; }
  bool Appended() const { return appended_; }

 private:
  ShadowDisk& disk_;
  std::unique_ptr<OutputFile> inner_;
  std::string key_, contents_;
  bool appended_;
};

// A refused name gives nothing; the callers still pass it to the inner disk but keep no record of
// it.
std::optional<std::string> ShadowDisk::Key(std::string_view name) {
  try {
    const ShortName parsed = ParseShortName(name);
    return std::string(1, parsed.drive) + ":" + parsed.name;
  } catch (const ErrorNumber&) {
    return std::nullopt;
  }
}

ShadowDisk::Contents ShadowDisk::Read(const std::string& key) {
  try {
    if (!truth_.Exists(key)) return std::nullopt;
    const auto file = truth_.OpenRead(key);
    std::string bytes;
    char chunk[65536];
    while (const std::size_t got = file->Read(chunk, sizeof chunk)) bytes.append(chunk, got);
    return bytes;
  } catch (const ErrorNumber&) {
    return std::nullopt;  // a drive that is not there holds no file
  }
}

// Marks the name for the next Check even when its contents are already known. Check empties only
// the touched names, so what is learnt here carries over from one check to the next.
ShadowDisk::Contents& ShadowDisk::Expected(const std::string& key) {
  touched_.insert(key);
  auto known = expected_.find(key);
  if (known == expected_.end()) known = expected_.emplace(key, Read(key)).first;
  return known->second;
}

std::unique_ptr<OutputFile> ShadowDisk::OpenWrite(std::string_view name, WriteMode mode) {
  const auto key = Key(name);
  if (!key) return inner_.OpenWrite(name, mode);
  const Contents old = Expected(*key);
  std::string kept;
  // Appending starts at the first end-of-file byte: "ab", byte 26, then an appended "cd" should
  // give "abcd". Without that byte, find gives npos and the whole text is kept.
  if (mode == WriteMode::Append && old) kept = old->substr(0, old->find(EndOfFile));
  return std::make_unique<ShadowOutputFile>(*this, inner_.OpenWrite(name, mode), *key, std::move(kept),
                                            mode == WriteMode::Append);
}

void ShadowDisk::CommitTogether(const std::vector<OutputFile*>& files) {
  std::vector<ShadowOutputFile*> own;
  std::vector<OutputFile*> inner;
  for (OutputFile* file : files) {
    auto* shadow = dynamic_cast<ShadowOutputFile*>(file);
    own.push_back(shadow);
    inner.push_back(shadow ? &shadow->Inner() : file);
  }
  // If this throws, no file of the group gets its new expectation, so Check wants the old contents
  // of them all.
  inner_.CommitTogether(inner);
  for (ShadowOutputFile* shadow : own)
    if (shadow) shadow->Committed();
  // The order counts: the text file comes first, its colour file second.
  if (own.size() == 2 && own[0] && own[1] && !own[0]->Appended() && !own[1]->Appended() &&
      Key(ColourFileName(own[0]->Key())) == own[1]->Key())
    writtenPairs_.push_back(own[0]->Key());
}

std::vector<std::string> ShadowDisk::TakeWrittenPairs() { return std::exchange(writtenPairs_, {}); }

// A name whose file has gone reads afresh: as nothing, or as the shipped file of that name.
void ShadowDisk::Delete(std::string_view name) {
  const auto key = Key(name);
  if (key) Expected(*key);
  inner_.Delete(name);
  if (key) Expected(*key) = Read(*key);
}

void ShadowDisk::Rename(std::string_view from, std::string_view to) {
  const auto fromKey = Key(from), toKey = Key(to);
  if (fromKey && toKey) {
    Expected(*fromKey);
    Expected(*toKey);
  }
  inner_.Rename(from, to);
  if (fromKey && toKey) {
    Expected(*toKey) = Expected(*fromKey);
    Expected(*fromKey) = Read(*fromKey);
  }
}

// Reading changes nothing, but for a missing record file, which is made empty; a name not yet
// known is learnt at its first change, whatever reading made of it.
std::string ShadowDisk::ReadRecord(std::string_view name, int number, std::size_t size) {
  std::string record = inner_.ReadRecord(name, number, size);
  const auto key = Key(name);
  if (const auto known = key ? expected_.find(*key) : expected_.end(); known != expected_.end() && !known->second)
    Expected(*key) = "";
  return record;
}

void ShadowDisk::WriteRecord(std::string_view name, int number, std::string_view record) {
  const auto key = Key(name);
  if (key) Expected(*key);
  inner_.WriteRecord(name, number, record);
  if (!key) return;
  Contents& contents = Expected(*key);
  std::string bytes = contents.value_or("");
  const std::size_t at = static_cast<std::size_t>(number - 1) * record.size();
  // Records count from 1. With 64-byte records, number 3 starts at 128: a file of 100 bytes is
  // padded with spaces to 128 and ends at 192. One of 150 bytes isn't padded; replace overwrites
  // its last 22 bytes and also ends at 192.
  if (bytes.size() < at + record.size()) bytes.resize(std::max(bytes.size(), at), ' ');
  bytes.replace(at, record.size(), record);
  contents = bytes;
}

std::string ShadowDisk::Check() {
  std::string broken;
  for (const std::string& key : touched_) {
    if (Read(key) == expected_.at(key)) continue;
    broken = "files: " + key + " holds neither its old contents nor the whole of what was last written to it";
    break;
  }
  touched_.clear();
  return broken;
}

#include "platform/disk/host_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "frame/error_number.h"
#include "platform/disk/commit_journal.h"
#include "platform/disk/host_files.h"

namespace {

namespace fs = std::filesystem;

constexpr char EndOfFile = 26;
constexpr std::size_t CopyChunk = 64 * 1024;
const std::array<std::string_view, 8> ShippedNames = {"CUST.QZ", "EMSG",     "FRONT", "FRONT.AT4",
                                                      "BACK",    "BACK.AT4", "DEMO",  "DEMO.AT4"};

// The one shipped file a user keeps a copy of their own of.
constexpr std::string_view PersonalSettingsName = "CUST.QZ";

enum class EntryKind { File, Folder, Other };

EntryKind KindOf(int folderFd, const dirent& entry) {
  if (entry.d_type == DT_REG) return EntryKind::File;
  if (entry.d_type == DT_DIR) return EntryKind::Folder;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryKind::Other;
  struct stat status;
  if (::fstatat(folderFd, entry.d_name, &status, 0) != 0) return EntryKind::Other;
  if (S_ISREG(status.st_mode)) return EntryKind::File;
  return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

// Calls visit(hostName, kind) for every entry of a folder.
template <typename Visit>
void ScanFolder(const fs::path& folder, Visit visit) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) FailWith(errno);
  const std::unique_ptr<DIR, int (*)(DIR*)> closer(dir, ::closedir);
  while (const dirent* entry = ::readdir(dir)) visit(std::string_view(entry->d_name), KindOf(::dirfd(dir), *entry));
}

// The host entry of the given kind that a short name names: the one spelt as given, else the
// one spelt in upper case, else the first in byte order whose name differs only in case.
std::optional<fs::path> FindEntry(const fs::path& folder, const ShortName& name, EntryKind wanted) {
  const auto isWanted = [&](const std::string& spelling) {
    struct stat status;
    const fs::path path = folder / spelling;
    return ::stat(path.c_str(), &status) == 0 &&
           (S_ISREG(status.st_mode) ? EntryKind::File : S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::Other) == wanted;
  };
  // The name spelt as given, or in upper case, wins over every other spelling: no need to read the folder.
  if (!name.spelt.empty() && isWanted(name.spelt)) return folder / name.spelt;
  if (isWanted(name.name)) return folder / name.name;
  std::optional<std::string> found;
  ScanFolder(folder, [&](std::string_view host, EntryKind kind) {
    if (kind != wanted || host.size() != name.name.size() || UpperCase(host) != name.name) return;
    if (!found || host < *found) found = std::string(host);
  });
  if (!found) return std::nullopt;
  return folder / *found;
}

std::optional<fs::path> FindFile(const fs::path& folder, const ShortName& name) {
  return FindEntry(folder, name, EntryKind::File);
}

// The spelling a new file of the name gets: as given.
std::string NewFileName(const ShortName& name) { return name.spelt.empty() ? name.name : name.spelt; }

// Where a write of the host file `path` goes: the file itself, or, when it is a symbolic link,
// the file at the end of its links, so that a save replaces the linked file and keeps the
// link, as the usual editors do. Only links of the user's own are followed: a link that
// someone else put in a shared folder could otherwise send the user's save anywhere. A link
// that points nowhere, or through someone else's link, is a bad file name.
fs::path FollowOwnLinks(fs::path path) {
  constexpr int MaxLinks = 40;  // as the kernel's own limit: a circle of links ends
  for (int links = 0; links <= MaxLinks; ++links) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
      if (links > 0 || errno != ENOENT) FailWith(links > 0 ? ENAMETOOLONG : errno);
      return path;  // a new file
    }
    if (!S_ISLNK(status.st_mode)) return path;
    if (status.st_uid != ::geteuid()) FailWith(ENAMETOOLONG);
    std::error_code failed;
    const fs::path to = fs::read_symlink(path, failed);
    if (failed) FailWith(failed.value());
    path = (to.is_absolute() ? to : path.parent_path() / to).lexically_normal();
  }
  FailWith(ENAMETOOLONG);
}

// The host file that a write of a short name replaces (see FollowOwnLinks); a link of the name
// that leads nowhere is not a file FindFile finds, and is refused here.
fs::path WriteTarget(const fs::path& folder, const ShortName& name) {
  if (const std::optional<fs::path> file = FindFile(folder, name)) return FollowOwnLinks(*file);
  return FollowOwnLinks(FindEntry(folder, name, EntryKind::Other).value_or(folder / NewFileName(name)));
}

bool IsShipped(const ShortName& name) {
  return name.drive == 'C' && std::find(ShippedNames.begin(), ShippedNames.end(), name.name) != ShippedNames.end();
}

class HostInputFile : public InputFile {
 public:
  HostInputFile(FileDescriptor fd, fs::path path) : fd_(std::move(fd)), path_(std::move(path)) {}
  std::size_t Read(char* buffer, std::size_t size) override { return ReadSome(fd_.get(), buffer, size); }
  std::string HostPath() const override { return path_.string(); }

 private:
  FileDescriptor fd_;
  fs::path path_;
};

off_t RecordOffset(int number, std::size_t size) {
  off_t offset = 0;
  if (__builtin_mul_overflow(static_cast<off_t>(number - 1), size, &offset)) throw ErrorNumber{Errors::BadRecordNumber};
  return offset;
}

}  // namespace

// Bytes go to a hidden temporary file beside the target; the disk puts it in place.
class HostOutputFile : public OutputFile {
 public:
  HostOutputFile(HostDisk& disk, fs::path folder, TemporaryFile temporary, ShortName name, bool sync,
                 bool keepExisting)
      : disk_(disk),
        folder_(std::move(folder)),
        temporary_(std::move(temporary)),
        name_(std::move(name)),
        sync_(sync),
        keepExisting_(keepExisting) {}
  ~HostOutputFile() override {
    if (!replaced_) ::unlink(temporary_.path.c_str());
  }

  void Write(std::string_view bytes) override { WriteAll(temporary_.fd.get(), bytes); }

  // The bytes of a host file, up to its first byte 26 when `toEndMark`.
  void CopyFrom(const fs::path& source, bool toEndMark) {
    const FileDescriptor in = Open(source, O_RDONLY);
    std::string chunk(CopyChunk, '\0');
    while (const std::size_t got = ReadSome(in.get(), chunk.data(), chunk.size())) {
      const std::string_view bytes(chunk.data(), got);
      const std::size_t end = toEndMark ? bytes.find(EndOfFile) : std::string_view::npos;
      Write(bytes.substr(0, end));
      if (end != std::string_view::npos) return;
    }
  }

  void Finish() override {
    if (finished_) return;
    if (const std::optional<fs::path> old = FindFile(folder_, name_)) {
      struct stat status;
      // The replacement keeps the old file's owner, group and permissions; where it may not
      // set them, the defaults stay.
      if (::stat(old->c_str(), &status) == 0) {
        if (::fchown(temporary_.fd.get(), status.st_uid, status.st_gid) != 0) {
          // Not ours to give away: the file is the user's now, as any new one would be.
        }
        ::fchmod(temporary_.fd.get(), status.st_mode & 07777);
      }
    }
    if (sync_ && ::fsync(temporary_.fd.get()) != 0) FailWith(errno);
    temporary_.fd.Close();
    finished_ = true;
  }

  void Commit() override { disk_.CommitTogether({this}); }

  // Where the file goes: the old file of its name (through the user's own links), else a new
  // upper-case one. A folder in the way, and an old file that the user may not write, are
  // refused before anything is replaced.
  Replacement Planned() const {
    const fs::path target = WriteTarget(folder_, name_);
    struct stat status;
    if (::lstat(target.c_str(), &status) == 0) {
      if (S_ISDIR(status.st_mode)) FailWith(EISDIR);
      if (::access(target.c_str(), W_OK) != 0) FailWith(EACCES);
    }
    return {temporary_.path, target, keepExisting_};
  }
  // The temporary is in place, or a journal now speaks for it: it is no longer removed.
  void Replaced() { replaced_ = true; }

 private:
  HostDisk& disk_;
  fs::path folder_;
  TemporaryFile temporary_;
  ShortName name_;
  bool sync_, keepExisting_;
  bool finished_ = false, replaced_ = false;
};


HostDisk::HostDisk(std::filesystem::path workingFolder, std::filesystem::path dataFolder, bool syncOnCommit)
    : working_(std::move(workingFolder)), data_(std::move(dataFolder)), syncOnCommit_(syncOnCommit) {}

ShortName HostDisk::Resolve(std::string_view name) {
  if (const std::optional<std::string> work = WorkFileShortName(name)) {
    const std::string host = WorkFileHostName(*work, ::getpid());
    return {'C', host, host};
  }
  return ParseShortName(name);
}

std::optional<fs::path> HostDisk::FolderOfDrive(char drive) const {
  if (drive == 'C') return working_;
  return FindEntry(working_, ShortName{drive, std::string(1, drive), {}}, EntryKind::Folder);
}

fs::path HostDisk::DriveFolder(char drive) const {
  std::optional<fs::path> folder = FolderOfDrive(drive);
  if (!folder) throw ErrorNumber{Errors::DiskNotReady};
  return std::move(*folder);
}

std::optional<fs::path> HostDisk::FindShipped(const ShortName& name) const {
  if (!IsShipped(name)) return std::nullopt;
  // Nothing ever writes to the data folder: each name is looked up there once.
  if (const auto known = shipped_.find(name.name); known != shipped_.end()) return known->second;
  std::error_code missing;
  std::optional<fs::path> found;
  if (name.name == PersonalSettingsName && !personal_.empty() && fs::is_directory(personal_, missing))
    found = FindFile(personal_, name);
  if (!found && fs::is_directory(data_, missing)) found = FindFile(data_, name);
  return shipped_.emplace(name.name, std::move(found)).first->second;
}

std::optional<fs::path> HostDisk::FindForReading(const ShortName& name) const {
  if (auto own = FindFile(DriveFolder(name.drive), name)) return own;
  return FindShipped(name);
}

std::unique_ptr<InputFile> HostDisk::OpenRead(std::string_view name) {
  const std::optional<fs::path> path = FindForReading(Resolve(name));
  if (!path) throw ErrorNumber{Errors::FileNotFound};
  return std::make_unique<HostInputFile>(Open(*path, O_RDONLY), *path);
}

std::unique_ptr<HostOutputFile> HostDisk::NewOutputFile(const fs::path& folder, const ShortName& name,
                                                        bool keepExisting) {
  // Beside the file it replaces, so that it can be renamed over it: a linked file's folder.
  const fs::path temporaryFolder = WriteTarget(folder, name).parent_path();
  constexpr mode_t Private = 0600, Shared = 0666;  // before the umask
  return std::make_unique<HostOutputFile>(*this, folder,
                                          NewTemporaryFile(temporaryFolder, temporaryCount_, privateNewFiles_ ? Private : Shared),
                                          name, syncOnCommit_, keepExisting);
}

void HostDisk::CommitTogether(const std::vector<OutputFile*>& files) {
  CompleteUnfinished();
  std::vector<HostOutputFile*> own;
  std::vector<Replacement> replacements;
  for (OutputFile* file : files) {
    own.push_back(&dynamic_cast<HostOutputFile&>(*file));
    own.back()->Finish();
    replacements.push_back(own.back()->Planned());
  }
  const std::optional<fs::path> journal =
      own.size() > 1 ? std::optional(WriteJournal(replacements, temporaryCount_, syncOnCommit_)) : std::nullopt;
  if (journal) Step("journal written");
  std::size_t replaced = 0;
  try {
    for (; replaced < own.size(); ++replaced) {
      ReplaceTarget(replacements[replaced]);
      own[replaced]->Replaced();
      Step("replaced " + replacements[replaced].target.filename().string());
    }
  } catch (const ErrorNumber&) {
    if (!journal) throw;
    if (replaced == 0) {  // nothing replaced yet: every old file stays
      ::unlink(journal->c_str());
      throw;
    }
    for (HostOutputFile* file : own) file->Replaced();  // the journal speaks for the rest now
    unfinished_.push_back(*journal);
    CompleteUnfinished();
    return;
  }
  if (journal) {
    RemoveJournal(*journal, syncOnCommit_);
    Step("journal removed");
  } else if (syncOnCommit_) {
    SyncFolder(replacements.front().target.parent_path());
  }
}

void HostDisk::CompleteUnfinished() {
  while (!unfinished_.empty()) {
    CompleteJournal(unfinished_.back(), syncOnCommit_);
    unfinished_.pop_back();
  }
}

void HostDisk::Step(const std::string& step) const {
  if (commitStep) commitStep(step);
}

std::vector<std::string> HostDisk::TidyInterruptedWrites() {
  std::vector<std::string> leftAlone;
  const auto tidy = [&](const fs::path& folder) {
    for (const fs::path& file : TidyFolder(folder)) leftAlone.push_back(file.lexically_relative(working_).string());
  };
  tidy(working_);
  for (char drive : {'A', 'B', 'D'})
    if (const auto folder = FolderOfDrive(drive)) tidy(*folder);
  return leftAlone;
}

std::unique_ptr<OutputFile> HostDisk::OpenWrite(std::string_view name, WriteMode mode) {
  const ShortName shortName = Resolve(name);
  auto file = NewOutputFile(DriveFolder(shortName.drive), shortName, mode == WriteMode::New);
  if (mode == WriteMode::Append)
    if (const auto old = FindForReading(shortName)) file->CopyFrom(*old, true);
  return file;
}

std::filesystem::path HostDisk::WritePath(std::string_view name) const {
  const ShortName shortName = Resolve(name);
  const fs::path folder = DriveFolder(shortName.drive);
  return FindFile(folder, shortName).value_or(folder / NewFileName(shortName));
}

bool HostDisk::Exists(std::string_view name) { return FindForReading(Resolve(name)).has_value(); }

std::string HostDisk::NameOnDisk(std::string_view name) {
  if (WorkFileShortName(name)) return std::string(name);
  const std::optional<fs::path> path = FindForReading(Resolve(name));
  if (!path) return std::string(name);
  // A short name found without regard to case: the same length, only the letters differ.
  const std::string host = path->filename().string();
  return std::string(name.substr(0, name.size() - host.size())) + host;
}

void HostDisk::Delete(std::string_view name) {
  const ShortName shortName = Resolve(name);
  const std::optional<fs::path> path = FindFile(DriveFolder(shortName.drive), shortName);
  if (!path) throw ErrorNumber{Errors::FileNotFound};
  if (::unlink(path->c_str()) != 0) FailWith(errno);
}

void HostDisk::Rename(std::string_view from, std::string_view to) {
  const ShortName oldName = Resolve(from), newName = Resolve(to);
  const std::optional<fs::path> source = FindFile(DriveFolder(oldName.drive), oldName);
  if (!source) throw ErrorNumber{Errors::FileNotFound};
  const fs::path folder = DriveFolder(newName.drive);
  if (FindFile(folder, newName)) throw ErrorNumber{Errors::FileAlreadyExists};
  if (::rename(source->c_str(), (folder / NewFileName(newName)).c_str()) != 0) FailWith(errno);
}

std::vector<std::string> HostDisk::List(std::string_view pattern) {
  const ShortName wanted = ParseShortNamePattern(pattern);
  std::vector<std::string> names;
  ScanFolder(DriveFolder(wanted.drive), [&](std::string_view host, EntryKind kind) {
    if (kind == EntryKind::File && IsShortName(host) && MatchesPattern(host, wanted.name))
      names.push_back(UpperCase(host));
  });
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string HostDisk::ReadRecord(std::string_view name, int number, std::size_t size) {
  if (number < 1) throw ErrorNumber{Errors::BadRecordNumber};
  const ShortName shortName = Resolve(name);
  const off_t offset = RecordOffset(number, size);
  std::string record(size, ' ');
  const std::optional<fs::path> path = FindForReading(shortName);
  if (!path) {
    Open(DriveFolder(shortName.drive) / shortName.name, O_WRONLY | O_CREAT);  // a record file starts empty
    return record;
  }
  const FileDescriptor fd = Open(*path, O_RDONLY);
  for (std::size_t got = 0; got < size;) {
    const ssize_t n = ::pread(fd.get(), record.data() + got, size - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailWith(errno);
    if (n == 0) break;  // the end of the file: the rest stays blank
    got += static_cast<std::size_t>(n);
  }
  return record;
}

void HostDisk::WriteRecord(std::string_view name, int number, std::string_view record) {
  if (number < 1) throw ErrorNumber{Errors::BadRecordNumber};
  const ShortName shortName = Resolve(name);
  const off_t offset = RecordOffset(number, record.size());
  const fs::path folder = DriveFolder(shortName.drive);
  std::optional<fs::path> path = FindFile(folder, shortName);
  // The first change to a shipped file works on a copy of it in the working folder.
  if (const auto shipped = path ? std::nullopt : FindShipped(shortName)) {
    auto copy = NewOutputFile(folder, {shortName.drive, shortName.name, {}});  // the program's own: upper case
    copy->CopyFrom(*shipped, false);
    copy->Commit();
    path = FindFile(folder, shortName);
  }
  const FileDescriptor fd = Open(path.value_or(folder / shortName.name), O_WRONLY | O_CREAT);
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) FailWith(errno);
  // Records between the old end and this one become blanks, not holes of zero bytes.
  for (off_t at = status.st_size; at < offset;) {
    const std::size_t length = static_cast<std::size_t>(std::min<off_t>(offset - at, CopyChunk));
    WriteAt(fd.get(), std::string(length, ' '), at);
    at += static_cast<off_t>(length);
  }
  WriteAt(fd.get(), record, offset);
}

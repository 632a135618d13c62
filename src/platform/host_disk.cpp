/*
 * Serves the drives from host folders. A call parses the short name, finds the drive's folder and
 * scans it afresh for a matching entry, so changes made by other programs are seen at the next
 * call. Reads fall back to the data folder; deleting, renaming and listing look at the drive
 * alone. Whole-file output collects in a temporary file that takes the target's place only at
 * Commit, whereas records are read and written in the file itself. Host errno values become
 * ErrorNumber exceptions through FailWith.
 */
#include "platform/host_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "frame/error_number.h"

namespace {

namespace fs = std::filesystem;

constexpr char EndOfFile = 26;
constexpr std::size_t CopyChunk = 64 * 1024;
// Spelt in upper case because IsShipped compares them exactly.
const std::array<std::string_view, 8> ShippedNames = {"CUST.QZ", "EMSG",     "FRONT", "FRONT.AT4",
                                                      "BACK",    "BACK.AT4", "DEMO",  "DEMO.AT4"};

int16_t ErrorNumberOf(int error) {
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
    // Whatever has no closer match, such as EIO, counts as a fault of the disk itself.
    default:
      return Errors::DiskMediaError;
  }
}

[[noreturn]] void FailWith(int error) { throw ErrorNumber{ErrorNumberOf(error)}; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  // The source is left with -1, which the destructor skips, so just one object closes the
  // descriptor.
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a late write error (some file systems report them here) is seen.
  void Close() {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) FailWith(errno);
  }

 private:
  int fd_;
};

FileDescriptor Open(const fs::path& path, int flags) {
  // The mode matters only when O_CREAT makes a file, and the process's umask still narrows it.
  // O_CLOEXEC keeps the descriptor out of programs started by exec.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) FailWith(errno);
  return FileDescriptor(fd);
}

std::size_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // A signal that arrives before any byte is read is no failure, so the call is repeated.
    if (errno != EINTR) FailWith(errno);
  }
}

void WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (put < 0) {
      if (errno == EINTR) continue;
      FailWith(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
    offset += put;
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

enum class EntryKind { File, Folder, Other };

// Links, and entries whose file system does not report a type, are settled by fstatat, which
// follows links: a link to a regular file counts as a file, a dangling one as Other.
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

// The host entry of the given kind whose name is `upperName` without regard to case; of
// several, the one spelt in upper case, else the first in byte order.
std::optional<fs::path> FindEntry(const fs::path& folder, const std::string& upperName, EntryKind wanted) {
  // Holds a copy, since the view given to the visitor points into a directory entry that the next
  // readdir may overwrite. For CUST.QZ, a folder with cust.qz and Cust.qz yields Cust.qz in
  // whichever order they are read, because 'C' sorts before 'c'; a CUST.QZ beside them would win
  // over both.
  std::optional<std::string> found;
  ScanFolder(folder, [&](std::string_view host, EntryKind kind) {
    if (kind != wanted || host.size() != upperName.size() || UpperCase(host) != upperName) return;
    if (!found || host == upperName || (*found != upperName && host < *found)) found = std::string(host);
  });
  if (!found) return std::nullopt;
  return folder / *found;
}

std::optional<fs::path> FindFile(const fs::path& folder, const std::string& upperName) {
  return FindEntry(folder, upperName, EntryKind::File);
}

// The fallback applies to drive C alone: a missing FRONT on drive A stays missing.
bool IsShipped(const ShortName& name) {
  return name.drive == 'C' && std::find(ShippedNames.begin(), ShippedNames.end(), name.name) != ShippedNames.end();
}

class HostInputFile : public InputFile {
 public:
  explicit HostInputFile(FileDescriptor fd) : fd_(std::move(fd)) {}
  std::size_t Read(char* buffer, std::size_t size) override { return ReadSome(fd_.get(), buffer, size); }

 private:
  FileDescriptor fd_;
};

// Bytes go to a hidden temporary file beside the target (its leading dot keeps it from ever
// being a short name); Commit flushes it and renames it over the target.
class HostOutputFile : public OutputFile {
 public:
  HostOutputFile(fs::path folder, fs::path temporary, FileDescriptor fd, std::string name, bool sync)
      : folder_(std::move(folder)),
        temporary_(std::move(temporary)),
        fd_(std::move(fd)),
        name_(std::move(name)),
        sync_(sync) {}
  ~HostOutputFile() override {
    // Output dropped before Commit, for instance after a failed write, leaves the old target
    // untouched and no temporary file behind.
    if (!committed_) ::unlink(temporary_.c_str());
  }

  void Write(std::string_view bytes) override { WriteAll(fd_.get(), bytes); }

  // The bytes of a host file, up to its first byte 26 when `toEndMark`.
  void CopyFrom(const fs::path& source, bool toEndMark) {
    const FileDescriptor in = Open(source, O_RDONLY);
    std::string chunk(CopyChunk, '\0');
    while (const std::size_t got = ReadSome(in.get(), chunk.data(), chunk.size())) {
      const std::string_view bytes(chunk.data(), got);
      const std::size_t end = toEndMark ? bytes.find(EndOfFile) : std::string_view::npos;
      // Without a mark, `end` is npos and substr yields the whole chunk. With the mark at index 2,
      // two bytes are written and the copy ends, whatever follows in the source.
      Write(bytes.substr(0, end));
      if (end != std::string_view::npos) return;
    }
  }

  void Finish() override {
    // Commit calls Finish again, so a file finished earlier must not be flushed or closed a second
    // time.
    if (finished_) return;
    if (const std::optional<fs::path> old = FindFile(folder_, name_)) {
      struct stat status;
      // The replacement keeps the old file's permissions; where it cannot, the default ones do.
      if (::stat(old->c_str(), &status) == 0) ::fchmod(fd_.get(), status.st_mode & 07777);
    }
    // Contents and permissions reach the device before the rename does; otherwise a power cut
    // could leave the target's name on incomplete data.
    if (sync_ && ::fsync(fd_.get()) != 0) FailWith(errno);
    // Closing comes before the rename too, so an error reported late still finds the old file in
    // place.
    fd_.Close();
    finished_ = true;
  }

  void Commit() override {
    Finish();
    // Replaces the existing spelling: output for LETTER.TXT goes over a present letter.txt instead
    // of adding a second file that differs only in case.
    const fs::path target = FindFile(folder_, name_).value_or(folder_ / name_);
    if (::rename(temporary_.c_str(), target.c_str()) != 0) FailWith(errno);
    committed_ = true;
    if (sync_) SyncFolder();
  }

 private:
  // Makes the rename itself durable; a file system that cannot sync a folder loses nothing.
  void SyncFolder() const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

  fs::path folder_, temporary_;
  FileDescriptor fd_;
  std::string name_;
  bool sync_;
  bool finished_ = false, committed_ = false;
};

// The temporary lies in the target's own folder because rename cannot cross file systems. With
// process id 4711 and a count of 0 the first try is .qb-4711-1.tmp, and if that is taken,
// .qb-4711-2.tmp. O_EXCL makes the host refuse an existing file, and the caller's count keeps
// several open outputs apart.
std::unique_ptr<HostOutputFile> NewOutputFile(const fs::path& folder, const std::string& name, bool sync,
                                              unsigned& count) {
  for (;;) {
    const fs::path temporary = folder / (".qb-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return std::make_unique<HostOutputFile>(folder, temporary, FileDescriptor(fd), name, sync);
    if (errno != EEXIST) FailWith(errno);  // a left-over of an earlier run: try the next name
  }
}

// Records count from 1: record 3 of 128 bytes starts at 2 * 128 = 256. Callers turn away numbers
// below 1 first; a product too large for off_t is a bad record number.
off_t RecordOffset(int number, std::size_t size) {
  off_t offset = 0;
  if (__builtin_mul_overflow(static_cast<off_t>(number - 1), size, &offset)) throw ErrorNumber{Errors::BadRecordNumber};
  return offset;
}

}  // namespace

// Touches no folder; a wrong path shows only when a later call scans it.
HostDisk::HostDisk(std::filesystem::path workingFolder, std::filesystem::path dataFolder, bool syncOnCommit)
    : working_(std::move(workingFolder)), data_(std::move(dataFolder)), syncOnCommit_(syncOnCommit) {}

fs::path HostDisk::DriveFolder(char drive) const {
  if (drive == 'C') return working_;
  // The subfolder may be spelt in either case, b or B. A plain file of that name does not count as
  // a drive.
  const std::optional<fs::path> folder = FindEntry(working_, std::string(1, drive), EntryKind::Folder);
  if (!folder) throw ErrorNumber{Errors::DiskNotReady};
  return *folder;
}

std::optional<fs::path> HostDisk::FindShipped(const ShortName& name) const {
  std::error_code missing;
  // The error_code form of is_directory does not throw, so an absent data folder means no shipped
  // file, where a scan of it would raise an error.
  if (!IsShipped(name) || !fs::is_directory(data_, missing)) return std::nullopt;
  return FindFile(data_, name.name);
}

std::optional<fs::path> HostDisk::FindForReading(const ShortName& name) const {
  // The drive's own file hides the shipped one. A missing drive raises DiskNotReady here, so
  // Exists raises it too instead of answering false.
  if (auto own = FindFile(DriveFolder(name.drive), name.name)) return own;
  return FindShipped(name);
}

std::unique_ptr<InputFile> HostDisk::OpenRead(std::string_view name) {
  const std::optional<fs::path> path = FindForReading(ParseShortName(name));
  if (!path) throw ErrorNumber{Errors::FileNotFound};
  return std::make_unique<HostInputFile>(Open(*path, O_RDONLY));
}

std::unique_ptr<OutputFile> HostDisk::OpenWrite(std::string_view name, WriteMode mode) {
  const ShortName shortName = ParseShortName(name);
  auto file = NewOutputFile(DriveFolder(shortName.drive), shortName.name, syncOnCommit_, temporaryCount_);
  // Appending starts from a copy of the old text, cut at its end mark so that new text is not
  // hidden behind it. The old text may be a shipped file; the result still lands in the drive's
  // folder.
  if (mode == WriteMode::Append)
    if (const auto old = FindForReading(shortName)) file->CopyFrom(*old, true);
  return file;
}

std::filesystem::path HostDisk::WritePath(std::string_view name) const {
  const ShortName shortName = ParseShortName(name);
  const fs::path folder = DriveFolder(shortName.drive);
  return FindFile(folder, shortName.name).value_or(folder / shortName.name);
}

bool HostDisk::Exists(std::string_view name) { return FindForReading(ParseShortName(name)).has_value(); }

void HostDisk::Delete(std::string_view name) {
  const ShortName shortName = ParseShortName(name);
  // Looks only in the drive's folder, so a shipped file is not found here. Once the user's own
  // copy is deleted, the name reads the shipped one again.
  const std::optional<fs::path> path = FindFile(DriveFolder(shortName.drive), shortName.name);
  if (!path) throw ErrorNumber{Errors::FileNotFound};
  if (::unlink(path->c_str()) != 0) FailWith(errno);
}

void HostDisk::Rename(std::string_view from, std::string_view to) {
  const ShortName oldName = ParseShortName(from), newName = ParseShortName(to);
  const std::optional<fs::path> source = FindFile(DriveFolder(oldName.drive), oldName.name);
  if (!source) throw ErrorNumber{Errors::FileNotFound};
  const fs::path folder = DriveFolder(newName.drive);
  // The host's rename would silently replace an existing target, so a name taken in any case is
  // refused first.
  if (FindFile(folder, newName.name)) throw ErrorNumber{Errors::FileAlreadyExists};
  if (::rename(source->c_str(), (folder / newName.name).c_str()) != 0) FailWith(errno);
}

std::vector<std::string> HostDisk::List(std::string_view pattern) {
  const ShortName wanted = ParseShortNamePattern(pattern);
  std::vector<std::string> names;
  ScanFolder(DriveFolder(wanted.drive), [&](std::string_view host, EntryKind kind) {
    if (kind == EntryKind::File && IsShortName(host) && MatchesPattern(host, wanted.name))
      names.push_back(UpperCase(host));
  });
  std::sort(names.begin(), names.end());
  // Host names differing only in case become equal in upper case; sorting puts them side by side
  // so that unique can drop the repeats.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string HostDisk::ReadRecord(std::string_view name, int number, std::size_t size) {
  if (number < 1) throw ErrorNumber{Errors::BadRecordNumber};
  const ShortName shortName = ParseShortName(name);
  // Worked out before the file is looked up, so a bad record number does not leave a new empty
  // file behind.
  const off_t offset = RecordOffset(number, size);
  std::string record(size, ' ');
  const std::optional<fs::path> path = FindForReading(shortName);
  if (!path) {
    Open(DriveFolder(shortName.drive) / shortName.name, O_WRONLY | O_CREAT);  // a record file starts empty
    return record;
  }
  const FileDescriptor fd = Open(*path, O_RDONLY);
  // Record 3 of 128 bytes in a 300-byte file begins at 256: 44 bytes are read, and the last 84
  // keep the blanks the buffer was filled with.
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
  const ShortName shortName = ParseShortName(name);
  const off_t offset = RecordOffset(number, record.size());
  const fs::path folder = DriveFolder(shortName.drive);
  std::optional<fs::path> path = FindFile(folder, shortName.name);
  // The first change to a shipped file works on a copy of it in the working folder.
  if (const auto shipped = path ? std::nullopt : FindShipped(shortName)) {
    auto copy = NewOutputFile(folder, shortName.name, syncOnCommit_, temporaryCount_);
    // Copied whole, past any byte 26, since records are found by offset and not by an end mark.
    copy->CopyFrom(*shipped, false);
    copy->Commit();
    // Commit has put the copy in place, so a new search finds it.
    path = FindFile(folder, shortName.name);
  }
  const FileDescriptor fd = Open(path.value_or(folder / shortName.name), O_WRONLY | O_CREAT);
  // The old size tells where padding starts: writing record 3 of 128 bytes to a 100-byte file
  // first puts 156 blanks at 100 to 255.
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) FailWith(errno);
  // Records between the old end and this one become blanks, not holes of zero bytes.
  for (off_t at = status.st_size; at < offset;) {
    // Goes in chunks so that a far-off record does not need one huge buffer.
    const std::size_t length = static_cast<std::size_t>(std::min<off_t>(offset - at, CopyChunk));
    WriteAt(fd.get(), std::string(length, ' '), at);
    at += static_cast<off_t>(length);
  }
  WriteAt(fd.get(), record, offset);
}

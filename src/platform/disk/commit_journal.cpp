#include "platform/disk/commit_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <charconv>
#include <optional>
#include <set>
#include <string>

#include "frame/error_number.h"
#include "frame/short_name.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = ".qb-", TemporaryEnd = ".tmp", JournalEnd = ".pair", WorkEnd = ".wrk";
constexpr char Separator = '/';  // between a temporary's name and its target's: in neither

std::string HiddenName(long pid, unsigned number, std::string_view end) {
  return std::string(Prefix) + std::to_string(pid) + "-" + std::to_string(number) + std::string(end);
}

// The process id in a name ".qb-PID-N" followed by `end`; nothing for any other name.
std::optional<long> OwnerOf(std::string_view name, std::string_view end) {
  if (!name.starts_with(Prefix) || !name.ends_with(end)) return std::nullopt;
  name = name.substr(Prefix.size(), name.size() - Prefix.size() - end.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return std::nullopt;
  long pid = 0;
  const auto [pidEnd, pidError] = std::from_chars(name.data(), name.data() + dash, pid);
  unsigned number = 0;
  const auto [numberEnd, numberError] = std::from_chars(name.data() + dash + 1, name.data() + name.size(), number);
  if (pidError != std::errc() || pidEnd != name.data() + dash || numberError != std::errc() ||
      numberEnd != name.data() + name.size() || pid <= 0)
    return std::nullopt;
  return pid;
}

// The process id in a work file's name ".qb-PID-NAME.wrk"; nothing for any other name.
std::optional<long> WorkFileOwner(std::string_view name) {
  if (!name.starts_with(Prefix) || !name.ends_with(WorkEnd)) return std::nullopt;
  name = name.substr(Prefix.size());
  long pid = 0;
  const auto [pidEnd, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (pidError != std::errc() || pid <= 0 || pidEnd == name.data() + name.size() || *pidEnd != '-') return std::nullopt;
  return pid;
}

bool Running(long pid) {
  if (pid == ::getpid()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A journal names the few files of one change; anything longer is none of this program's.
constexpr std::size_t LongestJournal = 16 * 1024;

// The bytes of a journal; nothing for what this program never writes as one: a link, a FIFO, a
// device or anything but a regular file, or one too long. Opened without blocking and without
// following a link, so that no file planted under a journal's name can stop or exhaust a start.
std::optional<std::string> ReadJournal(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ELOOP) return std::nullopt;
  if (fd < 0) FailWith(errno);
  const FileDescriptor journal(fd);
  struct stat status;
  if (::fstat(fd, &status) != 0) FailWith(errno);
  if (!S_ISREG(status.st_mode) || status.st_size > static_cast<off_t>(LongestJournal)) return std::nullopt;
  std::string bytes(LongestJournal + 1, '\0');
  std::size_t length = 0;
  for (std::size_t got; length < bytes.size() && (got = ReadSome(fd, bytes.data() + length, bytes.size() - length));)
    length += got;
  if (length > LongestJournal) return std::nullopt;  // grew while it was read
  bytes.resize(length);
  return bytes;
}

void Sync(const FileDescriptor& fd, bool sync) {
  if (sync && ::fsync(fd.get()) != 0) FailWith(errno);
}

}  // namespace

TemporaryFile NewTemporaryFile(const fs::path& folder, unsigned& count, mode_t mode) {
  for (;;) {
    const fs::path path = folder / HiddenName(::getpid(), ++count, TemporaryEnd);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return {path, FileDescriptor(fd)};
    if (errno != EEXIST) FailWith(errno);  // a left-over of an earlier run: try the next name
  }
}

fs::path WriteJournal(const std::vector<Replacement>& replacements, unsigned& count, bool sync) {
  const fs::path folder = replacements.front().target.parent_path();
  std::string lines;
  for (const Replacement& replacement : replacements) {
    if (replacement.temporary.parent_path() != folder || replacement.target.parent_path() != folder)
      throw ErrorNumber{Errors::BadFileName};  // one journal speaks for one folder
    lines += replacement.temporary.filename().string() + Separator + replacement.target.filename().string() + "\n";
  }
  TemporaryFile file = NewTemporaryFile(folder, count);
  struct Unlink {
    const fs::path& path;
    bool armed = true;
    ~Unlink() {
      if (armed) ::unlink(path.c_str());
    }
  } unlinkOnFailure{file.path};
  WriteAll(file.fd.get(), lines);
  Sync(file.fd, sync);
  file.fd.Close();
  std::string journalName = file.path.filename().string();
  journalName.replace(journalName.size() - TemporaryEnd.size(), TemporaryEnd.size(), JournalEnd);
  const fs::path journal = folder / journalName;
  if (::rename(file.path.c_str(), journal.c_str()) != 0) FailWith(errno);
  unlinkOnFailure.armed = false;
  if (sync) SyncFolder(folder);
  return journal;
}

bool CompleteJournal(const fs::path& journal, bool sync) {
  const fs::path folder = journal.parent_path();
  const auto owner = OwnerOf(journal.filename().string(), JournalEnd);
  const std::optional<std::string> read = ReadJournal(journal);
  if (!read) return false;
  const std::string& lines = *read;
  for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line = std::string_view(lines).substr(start, end - start);
    const std::size_t separator = line.find(Separator);
    if (separator == std::string_view::npos) continue;
    const std::string_view temporary = line.substr(0, separator), target = line.substr(separator + 1);
    // Only a temporary of the journal's own process goes, and only over a short name in this
    // folder: a journal put there by anyone else moves nothing anywhere else.
    if (!owner || OwnerOf(temporary, TemporaryEnd) != owner || !IsShortName(target)) continue;
    // A temporary that is gone has already replaced its target; a folder put in a target's
    // place since will not go away by itself.
    if (::rename((folder / temporary).c_str(), (folder / target).c_str()) != 0 && errno != ENOENT && errno != EISDIR)
      FailWith(errno);
  }
  RemoveJournal(journal, sync);
  return true;
}

void ReplaceTarget(const Replacement& replacement) {
  const char *from = replacement.temporary.c_str(), *to = replacement.target.c_str();
  if (!replacement.keepExisting) {
    if (::rename(from, to) != 0) FailWith(errno);
    return;
  }
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return;
  // A file system without the flag: a hard link is made only where no file is, too.
  if (errno != EINVAL && errno != ENOSYS) FailWith(errno);
  if (::link(from, to) != 0) FailWith(errno);
  ::unlink(from);
}

void RemoveJournal(const fs::path& journal, bool sync) {
  const fs::path folder = journal.parent_path();
  if (sync) SyncFolder(folder);
  if (::unlink(journal.c_str()) != 0 && errno != ENOENT) FailWith(errno);
  // Gone for good: a journal that came back could name the temporaries of a later process.
  if (sync) SyncFolder(folder);
}

std::string WorkFileHostName(std::string_view shortName, long pid) {
  return std::string(Prefix) + std::to_string(pid) + "-" + std::string(shortName) + std::string(WorkEnd);
}

std::vector<fs::path> TidyFolder(const fs::path& folder) {
  std::error_code failed;
  std::vector<fs::path> journals, temporaries, workFiles;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
    const std::string name = entry.path().filename().string();
    if (const auto pid = OwnerOf(name, JournalEnd); pid && !Running(*pid)) journals.push_back(entry.path());
    if (const auto pid = OwnerOf(name, TemporaryEnd); pid && !Running(*pid)) temporaries.push_back(entry.path());
    if (const auto pid = WorkFileOwner(name); pid && !Running(*pid)) workFiles.push_back(entry.path());
  }
  // A command's work files only ever live while it runs: those of an ended process are rubbish.
  for (const fs::path& workFile : workFiles) ::unlink(workFile.c_str());
  std::set<long> unfinished;  // a process whose journal could not be completed keeps its temporaries
  std::vector<fs::path> leftAlone;
  for (const fs::path& journal : journals) {
    try {
      if (CompleteJournal(journal, true)) continue;
      leftAlone.push_back(journal);
    } catch (const ErrorNumber&) {
    }
    unfinished.insert(*OwnerOf(journal.filename().string(), JournalEnd));
  }
  for (const fs::path& temporary : temporaries)
    if (!unfinished.contains(*OwnerOf(temporary.filename().string(), TemporaryEnd))) ::unlink(temporary.c_str());
  return leftAlone;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

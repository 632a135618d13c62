// What the folder lock makes of whatever stands at its place.
#include "platform/disk/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Serves as both the user and the group id that the child process takes on below when the tests
// run as root.
constexpr uid_t Nobody = 65534;

struct Planting {
  const char* name;
  std::function<void(const fs::path& lock)> plant;
  std::string fault;  // "" when the lock is taken
};

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each planting runs in a folder of its own. A left-over plain file does not hold the lock,
// whatever process id it contains; a folder, a FIFO or a link is refused with its own wording.
const std::vector<Planting> Plantings = {
    {"nothing", [](const fs::path&) {}, ""},
    {"the file of an editor long gone", [](const fs::path& lock) { WriteFile(lock, "12345\n"); }, ""},
    {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, "it is a folder"},
    {"a FIFO", [](const fs::path& lock) { ::mkfifo(lock.c_str(), 0644); }, "it is a FIFO"},
    {"a link to nothing", [](const fs::path& lock) { fs::create_symlink("nowhere", lock); }, "it is a link"},
    {"a link to a file",
     [](const fs::path& lock) {
       WriteFile(lock.parent_path() / "target", "");
       // The target is relative, so it resolves to the empty file written just before. The link is
       // refused although a plain file stands at its end.
       fs::create_symlink("target", lock);
     },
     "it is a link"},
};

}  // namespace

TEST(FolderLockPlace, ALockIsTakenOnlyWhereAPlainFileCanBe) {
  for (const Planting& planting : Plantings) {
    SCOPED_TRACE(planting.name);
    TemporaryFolder folder;
    planting.plant(folder.Path() / ".qb-lock");
    // A refusal is no exception: the constructor finishes and the outcome is read from Fault, with
    // HeldBy and ReadOnly both false.
    const FolderLock lock(folder.Path());
    EXPECT_EQ(lock.Fault(), planting.fault);
    EXPECT_FALSE(lock.HeldBy());
    EXPECT_FALSE(lock.ReadOnly());
  }
}

TEST(FolderLockPlace, ALockHeldByAnotherNamesItsProcess) {
  TemporaryFolder folder;
  const FolderLock first(folder.Path());
  // The first lock must still be alive here. Both belong to this process, so the holder named is
  // the test's own id, and a held lock leaves Fault empty.
  const FolderLock second(folder.Path());
  EXPECT_EQ(second.HeldBy(), ::getpid());
  EXPECT_EQ(second.Fault(), "");
}

// Another user's lock file, of mode 0600: tried by a process of a user who may not open it.
TEST(FolderLockPlace, AFileThisUserMayNotOpenIsALockNotTaken) {
  TemporaryFolder folder;
  const fs::path lock = folder.Path() / ".qb-lock";
  WriteFile(lock, "");
  // Opening the folder to all users leaves the lock file's own mode as the reason for the denial.
  fs::permissions(folder.Path(), fs::perms::all);
  // Root is not stopped by file modes, so it tests through a child that gives up root. Another
  // user can simply take away its own access with mode 0.
  if (::geteuid() == 0) {
    ::chmod(lock.c_str(), 0600);
    const pid_t child = ::fork();
    // The group is changed before the user, because a process that has left root may no longer
    // change its group. _exit skips destructors, so the child does not remove the folder its
    // parent still uses. Status 2 means the ids could not be changed, 1 a wrong outcome.
    if (child == 0) {
      // The file stays root's; the folder can be written by all.
      if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(2);
      const FolderLock taken(folder.Path());
      ::_exit(taken.Fault() == "Permission denied" && !taken.HeldBy() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  } else {
    ::chmod(lock.c_str(), 0);
    const FolderLock taken(folder.Path());
    EXPECT_EQ(taken.Fault(), "Permission denied");
    EXPECT_FALSE(taken.HeldBy());
  }
}

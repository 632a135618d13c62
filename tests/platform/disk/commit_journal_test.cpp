#include "platform/disk/commit_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Put(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The id of a process that has ended (and been waited for).
long EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

class TidyFolderTest : public testing::Test {
 protected:
  TidyFolderTest() {
    std::random_device random;
    folder = fs::temp_directory_path() / ("quillbright-tidy-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(folder);
  }
  ~TidyFolderTest() override { fs::remove_all(folder); }

  std::string Hidden(long pid, int number, const char* end) {
    return ".qb-" + std::to_string(pid) + "-" + std::to_string(number) + end;
  }

  fs::path folder;
  const long ended = EndedProcess();
};

// A program stopped between the renames of a pair: the next start puts the rest in place.
TEST_F(TidyFolderTest, AJournalOfAnEndedProcessIsCompleted) {
  Put(folder / "PAIR", "new text");                        // renamed before the stop
  Put(folder / Hidden(ended, 2, ".tmp"), "new colours");  // still to go
  Put(folder / "PAIR.AT4", "old colours");
  Put(folder / Hidden(ended, 3, ".pair"),
      Hidden(ended, 1, ".tmp") + "/PAIR\n" + Hidden(ended, 2, ".tmp") + "/PAIR.AT4\n");
  TidyFolder(folder);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"PAIR", "PAIR.AT4"}));
  EXPECT_EQ(Get(folder / "PAIR"), "new text");
  EXPECT_EQ(Get(folder / "PAIR.AT4"), "new colours");
}

// Anything a journal names but the temporaries of its own process and short names in its own
// folder stays where it is.
TEST_F(TidyFolderTest, AJournalMovesOnlyItsOwnTemporariesOntoShortNames) {
  fs::create_directory(folder / "sub");
  Put(folder / "sub" / "KEEP", "kept");
  Put(folder / "KEEP2", "kept too");
  Put(folder / Hidden(ended, 1, ".tmp"), "mine");
  Put(folder / Hidden(ended, 9, ".pair"), "sub/KEEP/" + Hidden(ended, 1, ".tmp") + "\n" + "KEEP2/../OUT\n" +
                                              Hidden(1, 1, ".tmp") + "/NOTE\n" + Hidden(ended, 1, ".tmp") + "/../OUT\n" +
                                              Hidden(ended, 1, ".tmp") + "/sub\n");
  TidyFolder(folder);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"KEEP2", "sub"}));
  EXPECT_EQ(Get(folder / "sub" / "KEEP"), "kept");
  EXPECT_FALSE(fs::exists(folder.parent_path() / "OUT"));
}

// Left-overs of ended processes go; those of running ones (this one, pid 1) and files that
// only look alike stay.
TEST_F(TidyFolderTest, OnlyTheFilesOfEndedProcessesGo) {
  const std::vector<std::string> kept = {
      Hidden(getpid(), 1, ".tmp"), Hidden(1, 1, ".tmp"), Hidden(1, 2, ".pair"), ".qb-12.tmp", ".qb--3.tmp",
      ".qb-x-1.tmp", Hidden(ended, 1, ".tmp.bak"), "NOTE.tmp", "qb-" + std::to_string(ended) + "-1.tmp"};
  for (const std::string& name : kept) Put(folder / name, "x");
  Put(folder / Hidden(ended, 1, ".tmp"), "half written");
  Put(folder / Hidden(ended, 9, ".tmp"), "a journal not yet in place");
  TidyFolder(folder);
  std::vector<std::string> sorted = kept;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(Entries(folder), sorted);
}

// Files planted under journals' names that this program never writes: a FIFO (which would
// block a reader for ever), a link to /dev/zero (which never ends), a link to a well-formed
// journal, a file too long. Each is left alone, with its temporaries, and named; the tidy runs
// in a child so that a hang fails the test instead of stopping the suite.
TEST_F(TidyFolderTest, FilesThatAreNoJournalsAreLeftAloneAndNamed) {
  Put(folder / Hidden(ended, 1, ".tmp"), "new text");
  const std::string wellFormed = Hidden(ended, 1, ".tmp") + "/NOTE\n";
  Put(folder / "elsewhere", wellFormed);
  ASSERT_EQ(mkfifo((folder / Hidden(ended, 2, ".pair")).c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / Hidden(ended, 3, ".pair"));
  fs::create_symlink(folder / "elsewhere", folder / Hidden(ended, 4, ".pair"));
  Put(folder / Hidden(ended, 5, ".pair"), wellFormed + std::string(64 * 1024, '\n'));
  const std::vector<std::string> before = Entries(folder);
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  if (child == 0) {
    alarm(20);  // a tidy that hangs ends here
    std::string names;
    for (const fs::path& file : TidyFolder(folder)) names += file.filename().string() + "\n";
    if (write(report[1], names.data(), names.size()) < 0) _exit(2);
    _exit(0);
  }
  close(report[1]);
  int status = 0;
  waitpid(child, &status, 0);
  char buffer[1024];
  const ssize_t got = read(report[0], buffer, sizeof buffer);
  close(report[0]);
  ASSERT_TRUE(WIFEXITED(status)) << "the tidy did not end by itself (signal " << WTERMSIG(status) << ")";
  std::istringstream lines(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))));
  std::vector<std::string> named;
  for (std::string line; std::getline(lines, line);) named.push_back(line);
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, (std::vector<std::string>{Hidden(ended, 2, ".pair"), Hidden(ended, 3, ".pair"),
                                              Hidden(ended, 4, ".pair"), Hidden(ended, 5, ".pair")}));
  EXPECT_EQ(Entries(folder), before);
}

}  // namespace

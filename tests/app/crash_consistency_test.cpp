// Every write stopped dead at each of its steps: a child process makes the write and is killed
// (SIGKILL) at step k of it, for every k. Each file is then whole, its old contents or its new;
// the next start completes what a journal says, so a pair is both old or both new; and that
// start leaves no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "support/key_script.h"
#include "support/pty_session.h"
#include "support/scripted_editor.h"
#include "support/writers.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Contents = std::optional<std::string>;

Contents Read(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The hidden files a write works with, in the folder and its drive folder A.
std::vector<std::string> LeftOvers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::path& place : {folder, folder / "A"})
    for (const auto& entry : fs::directory_iterator(place))
      if (entry.path().filename().string().starts_with(".qb-")) names.push_back(entry.path().filename().string());
  return names;
}

// A fresh editor with the writer's files, its document typed.
class WriterRun {
 public:
  explicit WriterRun(const Writer& writer) : writer_(writer), se(writer.settings) {
    for (const auto& [name, bytes] : writer.given) se.WriteFile(name, bytes);
    if (!writer.makesNewFiles)
      for (const std::string& file : writer.files) se.WriteFile(file, OldContents(file));
    se.Run(ScriptKeys("Enter " + std::string(writer.document)));
  }

  // Makes the write, and kills the process at step `killAt` of it (0: never). The steps, and
  // what each file held when it was put in place (its old contents when it never was).
  std::vector<std::string> Write(int killAt, std::vector<Contents>* written = nullptr) {
    std::vector<std::string> steps;
    if (written) *written = Files();
    const auto step = [&](const std::string& name) {
      steps.push_back(name);
      for (std::size_t i = 0; written && i < writer_.files.size(); ++i)
        if (name == "replaced " + HostName(writer_.files[i], getpid())) (*written)[i] = Read(se.folder / HostName(writer_.files[i], getpid()));
      if (static_cast<int>(steps.size()) == killAt) raise(SIGKILL);
    };
    se.disk.onStep = step;
    se.hostDisk.commitStep = step;
    se.Run(ScriptKeys(writer_.write));
    if (writer_.afterKeys) writer_.afterKeys(se.ed());
    se.disk.onStep = nullptr;
    se.hostDisk.commitStep = nullptr;
    return steps;
  }

  // The files as process `pid` names them.
  std::vector<Contents> Files(long pid = getpid()) const {
    std::vector<Contents> contents;
    for (const std::string& file : writer_.files) contents.push_back(Read(se.folder / HostName(file, pid)));
    return contents;
  }

 private:
  const Writer& writer_;

 public:
  ScriptedEditor se;
};

std::string Kind(const std::string& step) {
  for (const char* kind : {"opened", "half written", "written", "finished", "journal written", "replaced", "journal removed"})
    if (step.starts_with(kind)) return kind;
  return step;
}

TEST(CrashConsistency, EveryWriteKilledAtEachOfItsSteps) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    std::vector<Contents> old, written;
    std::vector<std::string> steps;
    {
      WriterRun reference(writer);
      old = reference.Files();
      steps = reference.Write(0, &written);
    }
    std::set<std::string> kinds;
    for (const std::string& step : steps) kinds.insert(Kind(step));
    for (const char* kind : {"opened", "half written", "written", "finished", "replaced"}) EXPECT_TRUE(kinds.contains(kind)) << kind;
    EXPECT_EQ(kinds.contains("journal written"), writer.together && writer.files.size() > 1);
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_NE(written[i], old[i]) << writer.files[i] << " is never written";

    for (int k = 1; k <= static_cast<int>(steps.size()); ++k) {
      SCOPED_TRACE("killed at " + steps[static_cast<std::size_t>(k - 1)]);
      WriterRun run(writer);
      const pid_t child = fork();
      if (child == 0) {
        run.Write(k);
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      const auto wholeOldOrNew = [&](const std::vector<Contents>& files) {
        for (std::size_t i = 0; i < files.size(); ++i) {
          EXPECT_TRUE(files[i] == old[i] || files[i] == written[i]) << writer.files[i];
        }
      };
      wholeOldOrNew(run.Files(child));
      run.se.hostDisk.TidyInterruptedWrites();  // what the next start does first
      const std::vector<Contents> after = run.Files(child);
      wholeOldOrNew(after);
      EXPECT_TRUE(!writer.together || after == old || after == written) << "some files old, the others new";
      EXPECT_EQ(LeftOvers(run.se.folder), std::vector<std::string>{});
    }
  }
}

// The program itself, started where a program was killed between the renames of a pair and
// another left a temporary file: it completes the pair, and removes only what a process no
// longer running left (this test is running).
TEST(CrashConsistency, TheNextStartCompletesThePairAndTidiesUp) {
  const fs::path binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";
  if (!fs::exists(binary)) GTEST_SKIP() << binary << " is not built";
  ScriptedEditor folder;  // only for its fresh folder
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const auto hidden = [](long pid, int n, const char* end) {
    return ".qb-" + std::to_string(pid) + "-" + std::to_string(n) + end;
  };
  folder.WriteFile("NOTE", "new\r\n\x1a");
  folder.WriteFile("NOTE.AT4", "k\r\n\x1a");
  folder.WriteFile(hidden(ended, 2, ".tmp"), "n\r\n\x1a");
  folder.WriteFile(hidden(ended, 3, ".pair"), hidden(ended, 1, ".tmp") + "/NOTE\n" + hidden(ended, 2, ".tmp") + "/NOTE.AT4\n");
  folder.WriteFile(hidden(ended, 7, ".tmp"), "half a file");
  folder.WriteFile("A/" + hidden(ended, 8, ".tmp"), "half a file on drive A:");
  folder.WriteFile(hidden(getpid(), 1, ".tmp"), "a running program's");
  folder.WriteFile(".qb-" + std::to_string(ended) + "-SAV.AT4.wrk", "a killed copy's clipboard");
  folder.WriteFile("A/.qb-" + std::to_string(ended) + "-WRKOO.wrk", "a killed reformat's");
  folder.WriteFile(".qb-" + std::to_string(getpid()) + "-WRK.wrk", "a running merge's");

  PtySession program(binary, folder.folder, 100, 30);
  ASSERT_TRUE(program.WaitForOutput("Proudly made in", 10s));
  EXPECT_EQ(folder.ReadFile("NOTE.AT4"), "n\r\n\x1a");
  std::vector<std::string> left = LeftOvers(folder.folder);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{hidden(getpid(), 1, ".tmp"), ".qb-" + std::to_string(getpid()) + "-WRK.wrk",
                                            ".qb-lock"}));  // the running program's lock
  program.Signal(SIGTERM);
  EXPECT_TRUE(program.Wait(10s));
}

}  // namespace

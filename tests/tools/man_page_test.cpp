// The manual pages in man/ are what make_man makes of their sources now: the key list of the
// page is the key table's, and the version is the program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/host_file.h"
#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path Source = QUILLBRIGHT_SOURCE_DIR;
const fs::path Generator = fs::path(QUILLBRIGHT_BINARY_DIR) / "make_man";

TEST(ManPages, TheCommittedPagesAreCurrent) {
  const TemporaryFolder folder("quillbright-man");
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(Source / "man")) {
    if (entry.path().extension() != ".in") continue;
    ++pages;
    const fs::path committed = entry.path().parent_path() / entry.path().stem();
    const fs::path made = folder / committed.filename().string();
    const CommandRun run = RunCommand(Quoted(Generator.string()) + " " + Quoted(entry.path().string()) + " " + Quoted(made.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ReadHostFile(made) == ReadHostFile(committed))
        << "man/" << committed.filename().string() << " is out of date: run ./build/make_man man/"
        << entry.path().filename().string() << " man/" << committed.filename().string();
  }
  EXPECT_GE(pages, 2);
}

}  // namespace

// A working folder whose path is longer than the system's limit for a path (4096 bytes) is a
// folder like any other: the program works in it through the folder itself, not its path.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/host_file.h"
#include "support/pty_session.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* F8 = "\x1b[19~";

TEST(LongFolderPath, TheProgramStartsAndSavesThere) {
  const fs::path binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";
  if (!fs::exists(binary)) GTEST_SKIP() << binary << " is not built";
  TemporaryFolder top;
  // Made a level at a time, each through a link to the one before (links of links, each
  // short), as no single call may name the deepest whole.
  const std::string level(200, 'd');
  fs::create_directory(top / level);
  std::vector<fs::path> links = {top / "l0"};
  fs::create_symlink(level, links.back());
  for (fs::path real = top.Path() / level; real.string().size() <= 4200; real /= level) {
    fs::create_directory(links.back() / level);
    links.push_back(top / ("l" + std::to_string(links.size())));
    fs::create_symlink(links[links.size() - 2].filename() / level, links.back());
  }
  const fs::path reach = links.back();
  // Taken down from the deepest, each level through the link to the one above it.
  struct TakenDown {
    const std::vector<fs::path>& links;
    const std::string& level;
    ~TakenDown() {
      for (std::size_t k = links.size() - 1; k > 0; --k) {
        std::error_code ignored;
        fs::remove_all(links[k - 1] / level, ignored);
      }
    }
  } takenDown{links, level};

  PtySession editor(binary, reach, 80, 25);
  ASSERT_TRUE(editor.WaitForOutput("Proudly made in", 10s)) << editor.Output();
  editor.Type(" deep words");
  editor.Type(F8);
  editor.Type("yNOTE\r");
  ASSERT_TRUE(editor.WaitForOutput("Your work was saved in  NOTE", 10s)) << editor.Output();
  editor.Signal(SIGTERM);
  ASSERT_TRUE(editor.Wait(10s));
  EXPECT_EQ(editor.Output().find("could not start"), std::string::npos) << editor.Output();
  EXPECT_EQ(ReadHostFile(reach / "NOTE"), "deep words\r\n\x1a");
  EXPECT_FALSE(fs::exists(reach / ".qb-lock"));  // taken and given back there
}

}  // namespace

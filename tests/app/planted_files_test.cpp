// The real program started in a folder where files were planted under the names of its
// journals: it starts as always, touches none of them and says so once on the message row.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/pty_session.h"
#include "support/scripted_editor.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";

TEST(PlantedFiles, AFifoAndALinkToAnEndlessDeviceUnderJournalNamesDoNotStopTheStart) {
  if (!fs::exists(Binary)) GTEST_SKIP() << Binary << " is not built";
  std::random_device device;
  const fs::path folder = fs::temp_directory_path() / ("quillbright-planted-" + std::to_string(device()));
  fs::create_directories(folder);
  std::ofstream(folder / "CUST.QZ", std::ios::binary) << CustomisedSettings({{11, "0"}});
  ASSERT_EQ(mkfifo((folder / ".qb-4194305-1.pair").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / ".qb-4194305-2.pair");
  {
    PtySession pty(Binary, folder, 100, 30);
    ASSERT_TRUE(pty.WaitForOutput("Proudly made in", 20s)) << "no start-up screen";
    pty.Type(" ");
    ASSERT_TRUE(pty.WaitForOutput("file=AS", 10s));
    EXPECT_TRUE(pty.WaitForOutput("left alone: .qb-4194305-", 10s));
    const std::string output = pty.Output();
    const std::size_t first = output.find("left alone:");
    EXPECT_EQ(output.find("left alone:", first + 1), std::string::npos) << "said more than once";
    EXPECT_NE(output.find("and 1 more"), std::string::npos);
    pty.Signal(SIGTERM);
    EXPECT_TRUE(pty.Wait(20s));
  }
  EXPECT_EQ(fs::status(folder / ".qb-4194305-1.pair").type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_symlink(folder / ".qb-4194305-2.pair"));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace

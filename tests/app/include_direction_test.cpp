// Folders of src/ are layers: a file includes only its own layer and the layers below it.
// The build already refuses an upward include; this names every one at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

// Higher layers may include lower ones; commands, print and help are siblings on one layer.
const std::map<std::string, int> Layer = {{"frame", 0}, {"files", 1},   {"editor", 2}, {"commands", 3},
                                          {"print", 3}, {"help", 3},    {"app", 4}};

// The back ends implement the interfaces of frame/, and only app/ knows them.
bool Allowed(const std::string& from, const std::string& to) {
  if (from == to) return true;
  if (from == "platform") return to == "frame";
  if (to == "platform") return from == "app";
  if (!Layer.count(from) || !Layer.count(to)) return false;
  return Layer.at(to) <= Layer.at(from);
}

TEST(IncludeDirection, NoFileOfSrcIncludesAHigherLayer) {
  const fs::path src = fs::path(QUILLBRIGHT_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/[^"]+")");
  std::string upward;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string from = fs::relative(entry.path(), src).begin()->string();
    std::ifstream in(entry.path());
    ++files;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, include) && !Allowed(from, match[1]))
        upward += fs::relative(entry.path(), src).string() + ":" + std::to_string(number) + ": " + line + "\n";
    }
  }
  EXPECT_GT(files, 50);
  EXPECT_EQ(upward, "") << "includes that run upward:\n" << upward;
}

TEST(IncludeDirection, TheRuleItselfHolds) {
  EXPECT_TRUE(Allowed("editor", "files"));
  EXPECT_TRUE(Allowed("print", "commands"));
  EXPECT_TRUE(Allowed("app", "platform"));
  EXPECT_FALSE(Allowed("files", "editor"));
  EXPECT_FALSE(Allowed("frame", "files"));
  EXPECT_FALSE(Allowed("editor", "platform"));
  EXPECT_FALSE(Allowed("platform", "files"));
}

}  // namespace

// Folders of src/ are layers: a file includes only its own layer and the layers below it.
// The build already refuses an upward include; this names every one at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Higher layers may include lower ones; commands, print and help are siblings on one layer.
const std::map<std::string, int> Layer = {{"frame", 0}, {"files", 1},   {"editor", 2}, {"commands", 3},
                                          {"print", 3}, {"help", 3},    {"app", 4}};

// The adapters of platform/ each serve one port of frame/ and see only frame/ (the printers
// also write through the disk); only app/ knows them.
const std::map<std::string, std::set<std::string>> Adapter = {
    {"platform/terminal", {}}, {"platform/disk", {}},  {"platform/printers", {"platform/disk"}},
    {"platform/spelling", {}}, {"platform/clock", {}}};

bool Allowed(const std::string& from, const std::string& to) {
  if (from == to) return true;
  if (Adapter.count(from)) return to == "frame" || Adapter.at(from).count(to);
  if (Adapter.count(to)) return from == "app";
  if (!Layer.count(from) || !Layer.count(to)) return false;
  return Layer.at(to) <= Layer.at(from);
}

// The room of a file or an include: its first folder, or its first two under platform/.
std::string RoomOf(const fs::path& relative) {
  auto part = relative.begin();
  std::string room = part->string();
  if (room == "platform" && ++part != relative.end()) room += "/" + part->string();
  return room;
}

TEST(IncludeDirection, NoFileOfSrcIncludesAHigherLayer) {
  const fs::path src = fs::path(QUILLBRIGHT_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s*"([a-z_/]+)/[^/"]+")");
  std::string upward;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string from = RoomOf(fs::relative(entry.path(), src).parent_path());
    std::ifstream in(entry.path());
    ++files;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, include) && !Allowed(from, RoomOf(match[1].str())))
        upward += fs::relative(entry.path(), src).string() + ":" + std::to_string(number) + ": " + line + "\n";
    }
  }
  EXPECT_GT(files, 50);
  EXPECT_EQ(upward, "") << "includes that run upward:\n" << upward;
}

TEST(IncludeDirection, TheRuleItselfHolds) {
  EXPECT_TRUE(Allowed("editor", "files"));
  EXPECT_TRUE(Allowed("print", "commands"));
  EXPECT_TRUE(Allowed("app", "platform/terminal"));
  EXPECT_TRUE(Allowed("platform/printers", "platform/disk"));
  EXPECT_TRUE(Allowed("platform/disk", "frame"));
  EXPECT_FALSE(Allowed("files", "editor"));
  EXPECT_FALSE(Allowed("frame", "files"));
  EXPECT_FALSE(Allowed("editor", "platform/disk"));
  EXPECT_FALSE(Allowed("platform/disk", "files"));
  EXPECT_FALSE(Allowed("platform/disk", "platform/terminal"));
  EXPECT_FALSE(Allowed("platform", "frame"));
}

}  // namespace

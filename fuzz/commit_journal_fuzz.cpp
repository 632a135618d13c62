// Journals from outside: anyone who can write into the working folder can leave a file named
// like the journal of a stopped program, and the next start follows it. The input is such a
// journal, in a working folder holding a pair, a folder, and two temporaries of the same
// ended process; beside the working folder stands a file of its own. Whatever the journal
// says, nothing outside the working folder may change, nothing may appear there, its folder
// keeps its contents, every file holds contents that were there before, and no temporary or
// journal of the ended process is left.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "frame/error_number.h"
#include "platform/disk/commit_journal.h"
#include "support/fuzz_editor.h"
#include "support/require.h"

namespace {

namespace fs = std::filesystem;

// Above the largest process id Linux gives: never a running process.
constexpr const char* Ended = "4194305";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::set<std::string> Before = {"text", "colours", "new text", "new colours", "kept", "outside"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Scratch().Empty();
  const fs::path root = Scratch().Path(), work = root / "work";
  fs::create_directories(work / "sub");
  const std::string hidden = std::string(".qb-") + Ended + "-";
  Scratch().WriteFile("OUTSIDE", "outside");
  Scratch().WriteFile("work/NOTE", "text");
  Scratch().WriteFile("work/NOTE.AT4", "colours");
  Scratch().WriteFile("work/sub/KEPT", "kept");
  Scratch().WriteFile("work/" + hidden + "1.tmp", "new text");
  Scratch().WriteFile("work/" + hidden + "2.tmp", "new colours");
  Scratch().WriteFile("work/" + hidden + "3.pair", std::string_view(reinterpret_cast<const char*>(data), size));

  TidyFolder(work);

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = entry.path().lexically_relative(root).string();
    if (entry.is_directory()) {
      Require(relative == "work" || relative == "work/sub", "a new folder");
      continue;
    }
    Require(relative == "OUTSIDE" || relative.starts_with("work/"), "a file appeared outside the working folder");
    Require(!entry.path().filename().string().starts_with(hidden), "a temporary or journal of the ended process is left");
    Require(Before.contains(Contents(entry.path())), "a file holds contents that were never there");
  }
  Require(Contents(root / "OUTSIDE") == "outside", "the file outside the working folder changed");
  Require(Contents(work / "sub" / "KEPT") == "kept", "the folder's file changed");
  return 0;
}

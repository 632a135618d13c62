/*
 * Repeats one command under disk faults and holds the document and the folder against a picture
 * taken before the first run. SweepDiskFaults sets a fault; FailsCleanly runs the command, lifts
 * the faults and, if an error was reported, checks that nothing changed. Because a failing run has
 * to leave things as they were, one session and one picture serve the whole sweep.
 */
#include "support/fault_sweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

struct Picture {
  std::vector<std::string> text, colours;
  std::map<std::string, std::string> files;
};

Picture Take(const Session& s) {
  Picture picture;
  for (int n = 1; n <= s.ed.TextLines.Last(); ++n) {
    picture.text.emplace_back(s.ed.TextLines(n));
    picture.colours.emplace_back(s.ed.ColourLines(n));
  }
  picture.files = FolderFiles(s);
  return picture;
}

// The names of the files that differ (or exist on one side only), but new empty ones allowed.
std::string ChangedFiles(const std::map<std::string, std::string>& before, std::map<std::string, std::string> after,
                         const std::set<std::string>& mayCreateEmpty) {
  // Forgiven only when the file is new: one that existed before and now holds just the byte 26
  // still counts as changed.
  for (const std::string& name : mayCreateEmpty)
    if (!before.contains(name) && after.contains(name) && after[name] == "\x1a") after.erase(name);
  std::set<std::string> names;
  for (const auto& [name, bytes] : before)
    if (!after.contains(name) || after.at(name) != bytes) names.insert(name);
  // The loop above finds changed and removed files, this one those that were added.
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) names.insert(name);
  std::string list;
  for (const std::string& name : names) list += " " + name;
  return list;
}

// One run with the fault in force; whether it failed. A failure must have changed nothing.
bool FailsCleanly(Session& s, const std::function<void()>& run, const Picture& before, const std::string& fault,
                  const std::set<std::string>& mayCreateEmpty) {
  // The number left by an earlier failing run would otherwise make a successful one look failed.
  s.ed.MessageNumber = 0;
  run();
  const bool failed = s.ed.MessageNumber != 0;
  // The faults are lifted before the key answers the report and before the files are read, so that
  // neither meets them. The caller therefore sets its fault anew for each run.
  s.disk.bytesUntilFull.reset();
  s.disk.writeProtected = false;
  s.disk.notReady = false;
  if (!failed) return false;
  s.Press({"Enter"});
  const Picture after = Take(s);
  EXPECT_TRUE(after.text == before.text) << fault << ": the text changed";
  EXPECT_TRUE(after.colours == before.colours) << fault << ": the colours changed";
  EXPECT_EQ(ChangedFiles(before.files, after.files, mayCreateEmpty), "") << fault;
  return true;
}

}  // namespace

std::map<std::string, std::string> FolderFiles(const Session& s) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(s.folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = std::filesystem::relative(entry.path(), s.folder).string();
    files[name] = s.ReadFile(name);
  }
  return files;
}

int SweepDiskFaults(Session& s, const std::function<void()>& run, const std::set<std::string>& mayCreateEmpty) {
  const Picture before = Take(s);
  s.disk.writeProtected = true;
  if (!FailsCleanly(s, run, before, "write-protected", mayCreateEmpty)) {
    ADD_FAILURE() << "the command succeeded on a write-protected disk";
    return 0;
  }
  s.disk.notReady = true;
  if (!FailsCleanly(s, run, before, "not ready", mayCreateEmpty)) {
    ADD_FAILURE() << "the command succeeded on a drive that is not ready";
    return 1;
  }
  // The two runs above have failed already. If the command first succeeds with room for 5 bytes,
  // the runs with 0 to 4 failed too and the result is 7.
  int failures = 2;
  for (std::size_t room = 0;; ++room, ++failures) {
    s.disk.bytesUntilFull = room;
    if (!FailsCleanly(s, run, before, "full after " + std::to_string(room) + " bytes", mayCreateEmpty)) return failures;
    // Reached only when the run failed even with this much room; without the bound, a command that
    // fails for another reason would keep the loop going.
    if (room == 1000000) {
      ADD_FAILURE() << "the command still fails with a megabyte free";
      return failures;
    }
  }
}

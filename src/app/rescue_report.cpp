/*
 * Saves the document in memory as a rescue pair in the first folder that takes it, and words the
 * outcome for the terminal. RescueReport gets the candidates from RescueFolders, and
 * KeepRescuePair points the editor's own disk at each in turn until WriteRescuePair succeeds. That
 * disk is shared with the editor, so it is pointed back at the working folder before any outcome
 * is returned.
 */
#include "app/rescue_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "files/rescue_pair.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "platform/disk/host_disk.h"
#include "platform/disk/personal_folder.h"

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
  // With an error code the query does not throw: a path that cannot be examined counts as no
  // folder.
  std::error_code failed;
  return !path.empty() && fs::is_directory(path, failed);
}

// A folder that is missing is made, for its owner alone; it fails as the writing would.
void MakeWhereMissing(const fs::path& folder) {
  std::error_code failed;
  // create_directories is true only when it made something, so the permissions of a folder already
  // there are left alone.
  if (IsFolder(folder) || !fs::create_directories(folder, failed)) return;
  fs::permissions(folder, fs::perms::owner_all, failed);
}

// A folder as the user knows it, in few words: the working folder is "here", the home folder "~".
std::string Shown(const fs::path& folder, const fs::path& working) {
  if (folder == working) return "here";
  const std::string path = folder.string();
  const char* home = std::getenv("HOME");
  // The added slash keeps a mere common prefix from matching: with HOME as /home/u, /home/u/x
  // becomes ~/x but /home/u2/x stays whole.
  if (home != nullptr && *home != '\0' && path.starts_with(std::string(home) + "/")) return "~" + path.substr(std::string(home).size());
  return path;
}

}  // namespace

std::vector<fs::path> RescueFolders(const fs::path& working) {
  std::vector<fs::path> folders = {working};
  if (const fs::path state = StateFolder(); !state.empty()) folders.push_back(state);
  const char* temporary = std::getenv("TMPDIR");
  // An unset TMPDIR becomes an empty path, which IsFolder drops. The state folder above is listed
  // even when missing, as KeepRescuePair makes it.
  for (const fs::path& other : {fs::path(temporary != nullptr ? temporary : ""), fs::path(P_tmpdir)})
    if (IsFolder(other)) folders.push_back(other);
  return folders;
}

RescueOutcome KeepRescuePair(Editor& ed, HostDisk& disk, const std::vector<fs::path>& folders) {
  const fs::path working = disk.WorkingFolder();
  std::string tried;
  for (const fs::path& folder : folders) {
    if (folder != working) MakeWhereMissing(folder);
    disk.MoveWorkingFolder(folder, folder != working);
    try {
      const RescuedDocument kept = WriteRescuePair(ed);
      disk.MoveWorkingFolder(working);
      if (!kept.unsaved) return {true, "nothing was unsaved, so no rescue pair was written"};
      if (kept.namesTaken) {
        tried += (tried.empty() ? "" : ", ") + Shown(folder, working);
        continue;  // RESCUE01 to RESCUE99 are another's there: the next folder
      }
      if (kept.name.empty()) return {true, ""};  // nothing to keep
      const std::string where = folder == working ? "" : " in " + folder.string();
      if (!kept.colours) return {true, "the text in memory was kept as " + kept.name + where + ", without its colours"};
      return {true, "the document in memory was kept as " + kept.name + " and " + kept.name + ".AT4" + where};
    } catch (const ErrorNumber&) {
      // Nothing written there: the next folder.
      tried += (tried.empty() ? "" : ", ") + Shown(folder, working);
    }
  }
  // Needed after a failed last try, which leaves the disk pointing at that folder.
  disk.MoveWorkingFolder(working);
  return {false, tried};
}

std::string RescueReport(Editor& ed, HostDisk& disk) {
  const RescueOutcome outcome = KeepRescuePair(ed, disk, RescueFolders(disk.WorkingFolder()));
  // On failure the words are only the list of folders tried; on success they are a whole clause,
  // or empty when there is nothing to report.
  if (!outcome.kept)
    return "Quillbright: the document in memory could not be kept: tried " + outcome.words + "\n";
  return outcome.words.empty() ? "" : "Quillbright: " + outcome.words + "\n";
}

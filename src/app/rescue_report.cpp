#include "app/rescue_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "files/rescue_pair.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "platform/disk/host_disk.h"

namespace {

// Where a rescue pair may go: the working folder, else $TMPDIR, else the system's temporary
// folder, each only when it is a folder.
std::vector<std::filesystem::path> RescueFolders(const std::filesystem::path& working) {
  std::vector<std::filesystem::path> folders = {working};
  for (const char* other : {static_cast<const char*>(std::getenv("TMPDIR")), P_tmpdir}) {
    std::error_code failed;
    if (other != nullptr && *other != '\0' && std::filesystem::is_directory(other, failed)) folders.emplace_back(other);
  }
  return folders;
}

}  // namespace

std::string RescueReport(Editor& ed, HostDisk& disk) {
  const std::filesystem::path working = disk.WorkingFolder();
  int16_t failure = 0;
  for (const std::filesystem::path& folder : RescueFolders(working)) {
    disk.MoveWorkingFolder(folder);
    try {
      const RescuedDocument kept = WriteRescuePair(ed);
      disk.MoveWorkingFolder(working);
      if (!kept.unsaved) return "Quillbright: nothing was unsaved, so no rescue pair was written\n";
      if (kept.name.empty()) return "";
      const std::string where = folder == working ? "" : " in " + folder.string();
      if (!kept.colours)
        return "Quillbright: the text in memory was kept as " + kept.name + where + ", without its colours\n";
      return "Quillbright: the document in memory was kept as " + kept.name + " and " + kept.name + ".AT4" + where +
             "\n";
    } catch (const ErrorNumber& error) {
      failure = error.number;  // nothing written there: the next folder
    }
  }
  disk.MoveWorkingFolder(working);
  return "Quillbright: the document in memory could not be kept (error " + std::to_string(failure) + ")\n";
}


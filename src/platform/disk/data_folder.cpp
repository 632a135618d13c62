/*
 * Takes the first of three places that fits; the environment's choice is returned as given, while
 * the other two must be existing folders.
 */
#include "platform/disk/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

fs::path DataFolder() {
  if (const char* chosen = std::getenv("QUILLBRIGHT_DATA"); chosen != nullptr && *chosen != '\0') return chosen;
  std::error_code failed;
  const fs::path program = fs::read_symlink("/proc/self/exe", failed);
  if (failed) return {};
  // A program /usr/bin/x tries /usr/share/quillbright first.
  for (const fs::path& folder : {program.parent_path() / ".." / "share" / "quillbright", program.parent_path() / BuildTreeDataLink})
    if (fs::is_directory(folder, failed)) return folder.lexically_normal();
  return {};
}

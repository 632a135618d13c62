#include "platform/disk/personal_folder.h"

#include <cstdlib>

namespace fs = std::filesystem;

fs::path PersonalFolder() {
  // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && fs::path(config).is_absolute())
    return fs::path(config) / "quillbright";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return fs::path(home) / ".config" / "quillbright";
  return {};
}

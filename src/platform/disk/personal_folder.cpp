#include "platform/disk/personal_folder.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// $VARIABLE/quillbright, or ~/FALLBACK/quillbright; a relative value is to be ignored, as the
// base directory rules say.
fs::path BaseFolder(const char* variable, const char* fallback) {
  if (const char* base = std::getenv(variable); base != nullptr && fs::path(base).is_absolute())
    return fs::path(base) / "quillbright";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return fs::path(home) / fallback / "quillbright";
  return {};
}

}  // namespace

fs::path PersonalFolder() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

fs::path StateFolder() { return BaseFolder("XDG_STATE_HOME", ".local/state"); }

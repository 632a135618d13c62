/*
 * Loads libpaper's tables at the first lookup, lets them go at exit, and in SystemPaper falls back
 * from the system's paper to the library's default and then to US Letter, 612 by 792 points (8.5
 * by 11 inches).
 */
#include "preview/system_paper.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

namespace {

// libpaper's tables, read once for the run.
struct PaperLibrary {
  PaperLibrary() { paperinit(); }
  ~PaperLibrary() { paperdone(); }
};

void UseLibrary() { static const PaperLibrary library; }

std::optional<Paper> Known(const char* name) {
  const struct paper* found = paperinfo(name);
  if (!found) return std::nullopt;
  return Paper{papername(found), paperpswidth(found), paperpsheight(found)};
}

}  // namespace

std::optional<Paper> PaperNamed(std::string_view name) {
  UseLibrary();
  return Known(std::string(name).c_str());
}

Paper SystemPaper(std::string* unknown) {
  UseLibrary();
  // The returned name is the caller's to release, so free takes it on each way out.
  const std::unique_ptr<char, decltype(&std::free)> system(systempapername(), &std::free);
  if (system) {
    if (std::optional<Paper> paper = Known(system.get())) return *paper;
    if (unknown) *unknown = system.get();
  }
  if (std::optional<Paper> paper = Known(defaultpapername())) return *paper;
  return {"letter", 612, 792};
}

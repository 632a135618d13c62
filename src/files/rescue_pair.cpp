#include "files/rescue_pair.h"

#include <cstdio>
#include <optional>

#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/editor_undo.h"
#include "frame/error_number.h"

namespace {

constexpr int RescueNames = 99;

std::string RescueName(int number) {
  char name[9];
  std::snprintf(name, sizeof name, "RESCUE%02d", number);
  return name;
}

bool TakenMeanwhile(const ErrorNumber& error) { return error.number == Errors::FileAlreadyExists; }

// The pair under a free number; nothing when another program took the number first.
std::optional<RescuedDocument> KeepAs(Editor& ed, const std::string& name) {
  // The files replace nothing: of programs rescued at the same moment (a logout hangs up
  // every terminal at once), the first to put its text file in place has the number.
  try {
    WritePair(ed, name, 1, ed.LastLine, VacantSlots::Skipped, WriteMode::New);
    return RescuedDocument{name, true};
  } catch (const ErrorNumber& error) {
    if (TakenMeanwhile(error)) return std::nullopt;
  }
  try {
    LineWriter text(ed.disk, name, WriteMode::New);
    WriteTextLines(ed, text, 1, ed.LastLine, VacantSlots::Skipped);
    return RescuedDocument{name, false};
  } catch (const ErrorNumber& error) {
    if (TakenMeanwhile(error)) return std::nullopt;
    throw;
  }
}

}  // namespace

RescuedDocument WriteRescuePair(Editor& ed) {
  if (!HasUnsavedWork(ed)) return {.name = "", .colours = false, .unsaved = false, .namesTaken = false};
  FindLastLine(ed);
  if (ed.LastLine == 0) return {};  // nothing typed or loaded: nothing to keep
  for (int number = 1; number <= RescueNames; ++number) {
    const std::string name = RescueName(number);
    if (ed.disk.Exists(name) || ed.disk.Exists(ColourFileName(name))) continue;
    if (const std::optional<RescuedDocument> kept = KeepAs(ed, name)) return *kept;
  }
  return {.name = "", .colours = false, .unsaved = true, .namesTaken = true};
}

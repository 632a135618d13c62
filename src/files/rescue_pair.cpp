#include "files/rescue_pair.h"

#include <cstdio>

#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/error_number.h"

namespace {

constexpr int RescueNames = 99;

std::string RescueName(int number) {
  char name[9];
  std::snprintf(name, sizeof name, "RESCUE%02d", number);
  return name;
}

}  // namespace

RescuedDocument WriteRescuePair(Editor& ed) {
  if (!HasUnsavedWork(ed)) return {.name = "", .colours = false, .unsaved = false};
  FindLastLine(ed);
  if (ed.LastLine == 0) return {};  // nothing typed or loaded: nothing to keep
  for (int number = 1; number <= RescueNames; ++number) {
    const std::string name = RescueName(number);
    if (ed.disk.Exists(name) || ed.disk.Exists(ColourFileName(name))) continue;
    try {
      WritePair(ed, name, 1, ed.LastLine, VacantSlots::Skipped);
      return {name, true};
    } catch (const ErrorNumber&) {
      LineWriter text(ed.disk, name, WriteMode::Create);
      WriteTextLines(ed, text, 1, ed.LastLine, VacantSlots::Skipped);
      return {name, false};
    }
  }
  return {};
}

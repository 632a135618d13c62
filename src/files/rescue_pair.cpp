#include "files/rescue_pair.h"

#include <cstdio>

#include "frame/disk.h"
#include "files/document_pair.h"
#include "files/save_document.h"
#include "frame/editor.h"

namespace {

constexpr int RescueNames = 99;

std::string RescueName(int number) {
  char name[9];
  std::snprintf(name, sizeof name, "RESCUE%02d", number);
  return name;
}

}  // namespace

std::string WriteRescuePair(Editor& ed) {
  FindLastLine(ed);
  if (ed.LastLine == 0) return "";  // nothing typed or loaded: nothing to keep
  for (int number = 1; number <= RescueNames; ++number) {
    const std::string name = RescueName(number);
    if (ed.disk.Exists(name) || ed.disk.Exists(ColourFileName(name))) continue;
    WriteUsedSlots(ed, name, 1, ed.LastLine, SlotPart::Text);
    WriteUsedSlots(ed, ColourFileName(name), 1, ed.LastLine, SlotPart::Colours);
    return name;
  }
  return "";
}

/*
 * Keeps the text and colour slots of the document paired: sizing, growing, clearing and rotating
 * treat both sets alike, so slot n of one belongs to slot n of the other. FindLastLine leaves its
 * results in the Editor, where they stay as they were until it runs again.
 */
#include "frame/editor.h"

#include <algorithm>

Editor::Editor(Console& console, Disk& disk, Clock& clock, Printers& printers)
    : console(console), disk(disk), clock(clock), printers(printers) {
  LineStore.colours = UniformColour(DefaultColourCode);
}

void SizeStore(Editor& ed, int capacity) {
  ed.Capacity = static_cast<int16_t>(capacity);
  ed.TextLines.Resize(capacity);
  ed.ColourLines.Resize(capacity);
}

void GrowStore(Editor& ed, int capacity) {
  const int old = ed.Capacity;
  capacity = std::min(capacity, MaxCapacity);
  if (capacity <= old) return;
  SizeStore(ed, capacity);
  // Exchange bypasses the recording, so an open undo step keeps nothing of this filling; the
  // resize must come first, or these slot numbers raise error 9.
  for (int n = old + 1; n <= capacity; ++n) {
    PackedLine vacant(std::string(1, VacantMark)), colour(UniformColour(ed.DefaultColourCode));
    ed.TextLines.Exchange(n, vacant);
    ed.ColourLines.Exchange(n, colour);
  }
}

void ClearDocument(Editor& ed) {
  const std::string vacant(1, VacantMark);
  const std::string colour = UniformColour(ed.DefaultColourCode);
  for (int n = 1; n <= ed.Capacity; ++n) {
    ed.TextLines.Set(n, vacant);
    ed.ColourLines.Set(n, colour);
  }
}

void RotateLines(Editor& ed, int first, int last, int distance) {
  ed.TextLines.Rotate(first, last, distance);
  ed.ColourLines.Rotate(first, last, distance);
}

void FindLastLine(Editor& ed) {
  const LineSlots& text = ed.TextLines;
  int slot = ed.Capacity - 1;
  while (slot >= 1 && IsVacant(text(slot))) --slot;
  // With text in slots 1 to 5, single spaces in 6 and 7 and the rest vacant, LastSlot is 7 and
  // LastLine 5.
  ed.LastSlot = static_cast<int16_t>(slot);
  // Without text, even after New has left the painted page blank, there is no last line: the
  // lines of the document before are not printed or saved again.
  int line = slot;
  while (line >= 1 && text(line) == BlankLine) --line;
  ed.LastLine = static_cast<int16_t>(line);
}

void SpreadUniformColour(Editor& ed) {
  const int c = FirstColourByte(ed.ColourLines(ed.CurrentLine));
  // Code 107 with a LineLength of 12 becomes twelve bytes of 7, so LineLength must already be that
  // of CurrentLine.
  if (IsUniform(c)) ed.ColourLines.Set(ed.CurrentLine, std::string(static_cast<std::size_t>(ed.LineLength), static_cast<char>(c - UniformBase)));
}

bool IsPersonalName(const std::string& name) {
  if (name.empty()) return false;
  // A name is matched only up to its bar, so the last one in the list needs a bar too.
  for (std::size_t start = 0, bar; (bar = PersonalNames.find('|', start)) != std::string::npos; start = bar + 1)
    if (PersonalNames.compare(start, bar - start, name) == 0) return true;
  return false;
}

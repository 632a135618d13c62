#include "files/load_document.h"

#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"

namespace {

// Reads up to the store's last line before the reserve into one set of slots.
template <typename StoreLine>
void ReadIntoSlots(Editor& ed, LineReader& reader, StoreLine store) {
  for (int i = 1; i <= ed.Capacity - 3 && !reader.Ended(); ++i) store(i, reader.ReadLine());
}

}  // namespace

Next LoadDocument(Editor& ed) {
  // A personal file being edited (or a document without a name) cannot be replaced.
  if (PersonalNames.find(ed.CurrentName) != std::string::npos) return Next::WaitForKeys;
  ed.ConfirmText = "Load";
  Confirm(ed);
  if (!ed.Confirmed) return Next::WaitForKeys;
  ed.screen.ClearScreen();
  ed.CurrentName.clear();
  ShowMessage(ed, LoadPromptRecord);
  ed.screen.SetColour(14);
  LoadNamedDocument(ed, ReadLine(ed));
  return Next::Restart;
}

void LoadNamedDocument(Editor& ed, std::string_view name) {
  ed.CurrentName = name;
  if (ed.CurrentName.empty()) throw ErrorNumber{Errors::FileNotFound};
  {
    LineReader text(ed.disk, ed.CurrentName);
    ClearDocument(ed);
    ReadIntoSlots(ed, text, [&](int i, std::string line) {
      if (line.size() > MaxLineLength) line.resize(MaxLineLength);
      ed.TextLines(i) = std::move(line);
    });
  }
  ed.TopOffset = 0;
  ed.AutoSaveCount = 0;
  ed.LoadedName = ed.CurrentName;
  ed.Beep();
  // A missing or unreadable colour file leaves the lines in the default colour, silently.
  try {
    LineReader colours(ed.disk, ColourFileName(ed.CurrentName));
    ReadIntoSlots(ed, colours, [&](int i, std::string line) { ed.ColourLines(i) = DecodeColourLine(line); });
  } catch (const ErrorNumber&) {
  }
}

#include "files/load_document.h"

#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

std::string WithLoss(std::string record, const Editor::LoadLoss& loss) {
  record.erase(record.find_last_not_of(' ') + 1);
  return record + " " + std::to_string(loss.leftOut) + " / " + std::to_string(loss.cut);
}

Next RefusePersonalName(Editor& ed) {
  ShowMessage(ed, PersonalNameRecord);
  WaitKey(ed);
  return Next::Restart;
}

Next LoadDocument(Editor& ed) {
  // A personal file being edited cannot be replaced.
  if (IsPersonalName(ed.CurrentName)) return RefusePersonalName(ed);
  if (!Confirm(ed, "Load")) return Next::WaitForKeys;
  ed.screen.ClearScreen();
  ShowMessage(ed, LoadPromptRecord);
  ed.screen.SetColour(PcColour::Yellow);
  const std::optional<std::string> name = ReadAnswer(ed);
  if (!name) return Next::Restart;  // Esc: the document stays as it is
  LoadNamedDocument(ed, *name);
  return Next::Restart;
}

void LoadNamedDocument(Editor& ed, const std::string& name) {
  if (name.empty()) throw ErrorNumber{Errors::FileNotFound};
  {
    // A name that cannot be opened leaves the document and its name as they were.
    LineReader text(ed.disk, name);
    ed.CurrentName = name;
    ClearDocument(ed);
    // Up to the store's last line before the reserve, each line at most 80 characters.
    const int count = ReadTextLines(ed, text, LastUsableLine(ed));
    ed.LastLoadLoss = {name, 0, 0};
    for (int i = 1; i <= count; ++i)
      if (ed.TextLines(i).size() > MaxLineLength) {
        ed.TextLines(i).resize(MaxLineLength);
        ++ed.LastLoadLoss.cut;
      }
    for (; !text.Ended(); ++ed.LastLoadLoss.leftOut) text.ReadLine();
  }
  // Said after the redraw, so nobody takes the document for the whole file.
  if (ed.LastLoadLoss.leftOut > 0 || ed.LastLoadLoss.cut > 0)
    ed.KeptNotice = WithLoss(ReadMessage(ed, LoadLossRecord), ed.LastLoadLoss);
  ed.TopOffset = 0;
  ed.AutoSaveCount = 0;
  ed.LoadedName = ed.CurrentName;
  ed.Beep();
  // A missing or unreadable colour file leaves the lines in the default colour, silently.
  try {
    LineReader colours(ed.disk, ColourFileName(ed.CurrentName));
    ReadColourLines(ed, colours, LastUsableLine(ed));
  } catch (const ErrorNumber&) {
  }
}

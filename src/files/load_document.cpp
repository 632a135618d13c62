#include "files/load_document.h"

#include <utility>
#include <vector>

#include "files/document_pair.h"
#include "files/line_file.h"
#include "files/text_file.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "frame/short_name.h"

namespace {

// Whether the document `name` is a pair: its colour file is beside it.
bool HasColourFile(Editor& ed, const std::string& name) {
  try {
    return ed.disk.Exists(ColourFileName(name));
  } catch (const ErrorNumber&) {
    return false;
  }
}

void FinishLoad(Editor& ed) {
  // Said after the redraw, so nobody takes the document for the whole file.
  const Editor::LoadLoss& loss = ed.LastLoadLoss;
  if (loss.leftOut > 0)
    ed.KeptNotice = WithLoss(ReadMessage(ed, LoadPastLargestRecord), loss);
  else if (loss.cut > 0)
    ed.KeptNotice = WithLoss(ReadMessage(ed, LoadLossRecord), loss);
  else if (loss.grownTo > 0)
    ed.KeptNotice = WithCount(ReadMessage(ed, StoreGrownRecord), loss.grownTo);
  else if (loss.replaced > 0)
    ed.KeptNotice = WithCount(ReadMessage(ed, ReplacedOnLoadRecord), loss.replaced);
  ed.TopOffset = 0;
  ed.AutoSaveCount = 0;
  ed.LoadedName = ed.CurrentName;
  ed.Beep();
}

}  // namespace

std::string WithLoss(std::string record, const Editor::LoadLoss& loss) {
  return WithCount(std::move(record), loss.leftOut) + " / " + std::to_string(loss.cut);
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

void LoadNamedDocument(Editor& ed, const std::string& typed) {
  if (typed.empty()) throw ErrorNumber{Errors::FileNotFound};
  bool pair = true;
  {
    // A name that cannot be opened leaves the document and its name as they were.
    LineReader text(ed.disk, typed);
    const std::string name = ed.disk.NameOnDisk(typed);
    pair = HasColourFile(ed, name);
    ed.CurrentName = name;
    ClearDocument(ed);
    ed.Journal.NoteSaved(name);
    // Up to the store's last line before the reserve, each line at most 80 characters; a
    // file with more lines makes the store grow to hold them, up to the largest store.
    int count = ReadTextLines(ed, text, LastUsableLine(ed));
    ed.LastLoadLoss = {name, 0, 0, 0};
    std::vector<std::string> beyond;
    for (; !text.Ended(); ++ed.LastLoadLoss.leftOut) {
      std::string line = text.ReadLine();
      if (count + static_cast<int>(beyond.size()) < MaxCapacity - 3) beyond.push_back(std::move(line));
    }
    if (!beyond.empty()) {
      GrowStore(ed, count + static_cast<int>(beyond.size()) + 3);
      for (const std::string& line : beyond) ed.TextLines.Set(++count, line);
      ed.LastLoadLoss.leftOut -= static_cast<int>(beyond.size());
      ed.LastLoadLoss.grownTo = ed.Capacity;
    }
    ForgetPlainText(ed, name);
    if (!pair) ed.PlainTextForms[UpperCase(name)] = TakeInPlainText(ed, text.Ends(), count);
    for (int i = 1; i <= count; ++i)
      if (ed.TextLines(i).size() > MaxLineLength) {
        ed.TextLines.Edit(i, [](std::string& text) { text.resize(MaxLineLength); });
        ++ed.LastLoadLoss.cut;
      }
  }
  FinishLoad(ed);
  if (!pair) return;  // a plain text: every line in the default colour
  // A colour file that cannot be read leaves the lines in the default colour, silently.
  try {
    LineReader colours(ed.disk, ColourFileName(ed.CurrentName));
    ReadColourLines(ed, colours, LastUsableLine(ed));
  } catch (const ErrorNumber&) {
  }
}

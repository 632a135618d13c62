#include "commands/message_editing.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/message_file.h"
#include "frame/short_name.h"

namespace {

constexpr int MaintenanceLevel = 5;
constexpr int EditedRecords = 300;
constexpr std::size_t CopyChunk = 64 * 1024;

bool MaintenanceOn(const Editor& ed) { return ed.MaintLevel >= MaintenanceLevel; }

Next WithoutCommand(Editor& ed) {
  ed.Beep();
  return Next::WaitForKeys;
}

// Records 1 to this many stand in lines of the same numbers, all before the reserve.
int EditableRecords(const Editor& ed) { return std::min(EditedRecords, LastUsableLine(ed)); }

// The old file's bytes after its first `skipped` onto the new one, in whole records: a last
// part of a record is filled with blanks.
void CopyLaterRecords(Disk& disk, OutputFile& out, std::size_t skipped) {
  if (!disk.Exists(MessageFileName)) return;
  const auto in = disk.OpenRead(MessageFileName);
  std::string chunk(CopyChunk, '\0');
  std::size_t position = 0, copied = 0;
  while (const std::size_t got = in->Read(chunk.data(), chunk.size())) {
    const std::size_t from = skipped > position ? std::min(skipped - position, got) : 0;
    out.Write(std::string_view(chunk.data() + from, got - from));
    copied += got - from;
    position += got;
  }
  if (const std::size_t part = copied % MessageLength) out.Write(std::string(MessageLength - part, ' '));
}

}  // namespace

Next LoadMessageFile(Editor& ed) {
  if (!MaintenanceOn(ed)) return WithoutCommand(ed);
  ClearDocument(ed);
  ed.Journal.NoteSaved(ed.CurrentName);  // the records are on disk: nothing is lost by putting them aside
  for (int n = 1; n <= EditableRecords(ed); ++n) ed.TextLines.Set(n, ReadMessage(ed, n));
  ed.TopOffset = 0;
  return Next::Restart;
}

Next SaveMessageFile(Editor& ed) {
  if (!MaintenanceOn(ed)) return WithoutCommand(ed);
  std::string records;
  for (int n = 1; n <= EditableRecords(ed); ++n) {
    const std::string_view text = ed.TextLines(n);
    std::string record(IsVacant(text) ? std::string_view() : text.substr(0, MessageLength));
    record.resize(MessageLength, ' ');
    records += record;
  }
  // A copy made in the working folder is EMSG, the program's fixed names being upper case.
  const auto out = ed.disk.OpenWrite(UpperCase(MessageFileName), WriteMode::Create);
  out->Write(records);
  CopyLaterRecords(ed.disk, *out, records.size());
  out->Commit();
  return Next::Restart;
}

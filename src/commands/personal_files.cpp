#include "commands/personal_files.h"

#include <optional>
#include <string>

#include "commands/confirm_key.h"
#include "files/document_pair.h"
#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/key.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/short_name.h"

namespace {

constexpr int ArchiveIndex = 5;  // ARC follows the five names of Ctrl-F1 to Ctrl-F5
constexpr const char* ArchiveAppendName = "ARC";
// Ctrl-F7's count stands in columns 5 to 10 of its record: a blank, up to four digits, a blank.
constexpr int ArchiveCountColumn = 5;
constexpr std::size_t ArchiveCountWidth = 6;

// The name at `index` (from 0) of PersonalNames.
std::string PersonalName(int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = PersonalNames.find('|', start) + 1;
  return PersonalNames.substr(start, PersonalNames.find('|', start) - start);
}

// The writers put back at most Capacity - 1 lines (FindLastLine never looks at the last slot),
// so a pair of up to that many comes back whole; a longer one is refused before anything changes.
PairLines ReadFittingPair(Editor& ed, const std::string& name) {
  return ReadPairLines(ed.disk, name, static_cast<std::size_t>(ed.Capacity - 1));
}

// The document in memory is written as the pair `outgoing` (when there is one) and replaced by
// the pair `incoming`. The incoming pair is read first, so that a failure or a pair that does
// not fit leaves the store untouched; only a pair just written is read after the writing.
void ExchangeDocument(Editor& ed, const std::optional<std::string>& outgoing, const std::string& incoming) {
  const bool writtenFirst = outgoing && SameFile(*outgoing, incoming);
  std::optional<PairLines> lines;
  if (!writtenFirst) lines = ReadFittingPair(ed, incoming);
  if (outgoing) {
    FindLastLine(ed);
    CheckPairName(*outgoing);
    WritePair(ed, *outgoing, 1, ed.LastLine, VacantSlots::Written);
  }
  if (writtenFirst) lines = ReadFittingPair(ed, incoming);
  ClearDocument(ed);
  PutPairLines(ed, 1, *lines);
  ed.Journal.NoteSaved(incoming);
  ed.TopOffset = 0;
}

// The names change only once the file is open: a failure leaves the document and its names as
// they were, so that no later write-back puts this document under the personal file's name.
Next RefuseWithoutAutoSave(Editor& ed) {
  ShowMessage(ed, NoAutoSaveRecord);
  WaitKey(ed);
  return Next::Restart;
}

Next OpenNamed(Editor& ed, const std::string& name) {
  if (!ed.AutoSaveAllowed) return RefuseWithoutAutoSave(ed);  // the document would wait in another's AS
  for (const std::string& file : {name, ColourFileName(name)})
    if (!ed.disk.Exists(file)) EnsureFileExists(ed.disk, file);
  const bool mainDocumentLeaves = !IsPersonalName(ed.ResidentName);
  ExchangeDocument(ed, mainDocumentLeaves ? AutoSaveName : ed.ResidentName, name);
  // A personal file that leaves is written back whole: only the main document's count matters.
  if (mainDocumentLeaves) ed.AutoSaveStash = ed.AutoSaveCount;
  ed.AutoSaveCount = 0;
  ed.AutoSaveLimit = PersonalAutoSaveLimit;
  ed.CurrentName = name;
  ed.ResidentName = name;
  return Next::Restart;
}

}  // namespace

Next OpenPersonalFile(Editor& ed) {
  const std::string name = PersonalName(ed.LastKey->Scan - ScanCodes::CtrlF1);
  if (!ConfirmOrBeep(ed, name)) return Next::WaitForKeys;
  return OpenNamed(ed, name);
}

Next OpenArchive(Editor& ed) {
  if (!ConfirmOrBeep(ed, "sarc")) return Next::WaitForKeys;
  return OpenNamed(ed, PersonalName(ArchiveIndex));
}

Next Resume(Editor& ed) {
  if (!Confirm(ed, "resume")) return Next::WaitForKeys;
  if (!ed.AutoSaveAllowed) return RefuseWithoutAutoSave(ed);  // AS is another editor's: not to write or take
  // Something typed since the file was opened (or the last load or save) is written back first.
  ExchangeDocument(ed, ed.AutoSaveCount > 0 ? std::optional(ed.CurrentName) : std::nullopt, AutoSaveName);
  ed.ResidentName = AutoSaveName;
  ed.AutoSaveLimit = ed.AutoSaveSetting;
  ed.CurrentName = ed.LoadedName;
  ed.AutoSaveCount = ed.AutoSaveStash;
  return Next::Restart;
}

Next AppendToArchive(Editor& ed) {
  if (!ConfirmOrBeep(ed, "arc")) return Next::WaitForKeys;
  const int lines = ed.BlockEnd - ed.BlockStart + 1;
  if (!CheckBlock(ed)) return Next::Restart;
  if (SameFile(ed.ResidentName, PersonalName(ArchiveIndex))) {
    ShowMessage(ed, ArchiveOpenRecord);
    WaitKey(ed);
    return Next::Restart;
  }
  ShowMessage(ed, ArchiveRecord);
  FindLastLine(ed);
  ed.screen.Locate(MessageRow, ArchiveCountColumn);
  // A count of five digits (a store of more than 9999 lines) takes one place more, and the
  // words of the record after it move on by one.
  const std::string count = " " + std::to_string(lines) + " ";
  const std::string words = ed.MessageText.substr(ArchiveCountColumn - 1 + ArchiveCountWidth);
  ed.screen.Write(count.size() <= ArchiveCountWidth ? count : count + words.substr(0, words.find_last_not_of(' ') + 1));
  WritePair(ed, ArchiveAppendName, ed.BlockStart, ed.BlockEnd, VacantSlots::Written, WriteMode::Append);
  return Next::Restart;
}

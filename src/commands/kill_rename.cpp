#include "commands/kill_rename.h"

#include <algorithm>
#include <optional>
#include <string>

#include "commands/confirm_key.h"
#include "files/document_pair.h"
#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"
#include "frame/short_name.h"

namespace {

// A name typed at a prompt, nothing after Esc; anything but a short name (a wildcard too) is
// error 64 at once.
std::optional<std::string> AskName(Editor& ed, int record) {
  ShowMessage(ed, record);
  std::optional<std::string> name = ReadAnswer(ed);
  if (name) ParseShortName(*name);
  return name;
}

// "LETTER.AT4" is its own colour file: kill and rename treat it as the one file it is.
bool IsOwnColourFile(const std::string& name) { return SameFile(name, ColourFileName(name)); }

// Whether a name is the open document's, or its colour file's.
bool IsOpenDocuments(const Editor& ed, const std::string& name) {
  try {
    return SameFile(name, ed.CurrentName) || SameFile(name, ColourFileName(ed.CurrentName));
  } catch (const ErrorNumber&) {
    return false;  // no document name (a load that failed)
  }
}

}  // namespace

// Only files on the drives are deleted: the shipped files of the data folder are not on them (53).
Next KillPair(Editor& ed) {
  if (!ConfirmOrBeep(ed, "kill")) return Next::WaitForKeys;
  const std::optional<std::string> name = AskName(ed, KillPromptRecord);
  if (!name) return Next::Restart;
  // The text in memory is then the only copy: it counts as unsaved, for the * and for Alt-F10.
  if (IsOpenDocuments(ed, *name)) {
    ed.Journal.NoteGone(ed.CurrentName);
    ed.AutoSaveCount = std::max<int16_t>(ed.AutoSaveCount, 1);
  }
  ed.disk.Delete(*name);
  if (!IsOwnColourFile(*name)) ed.disk.Delete(ColourFileName(*name));
  return Next::Restart;
}

// Nothing is renamed unless both new names are free: the disk's rename never overwrites, and a
// new name taken by a shipped file counts as taken too.
Next RenamePair(Editor& ed) {
  if (!ConfirmOrBeep(ed, "rename")) return Next::WaitForKeys;
  const std::optional<std::string> oldName = AskName(ed, RenameOldPromptRecord);
  const std::optional<std::string> newName = oldName ? AskName(ed, RenameNewPromptRecord) : std::nullopt;
  if (!newName) return Next::Restart;
  const std::string &from = *oldName, &to = *newName;
  if (IsOwnColourFile(from) != IsOwnColourFile(to)) throw ErrorNumber{Errors::BadFileName};
  const std::string fromColours = ColourFileName(from), toColours = ColourFileName(to);
  // "LETTER.TXT" renamed "LETTER.DOC" keeps the colour file LETTER.AT4 that both share.
  const bool coloursMove = !IsOwnColourFile(from) && !SameFile(fromColours, toColours);
  if (ed.disk.Exists(to) || (coloursMove && ed.disk.Exists(toColours))) throw ErrorNumber{Errors::FileAlreadyExists};
  ed.disk.Rename(from, to);
  if (coloursMove) ed.disk.Rename(fromColours, toColours);
  return Next::Restart;
}

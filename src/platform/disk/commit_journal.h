// Replacing several files as one change, and tidying up after a program that was stopped while
// it wrote. Each new file is written whole and flushed under a hidden temporary name beside its
// target; then a journal naming every temporary and its target is put in place, the temporaries
// are renamed over their targets one by one, and the journal is removed. A program stopped
// between the renames leaves its journal behind, and the next start renames the temporaries
// still there: every target ends with its old contents or every one with its new.
// Temporaries and journals carry the id of the process that made them; only those of processes
// no longer running are ever completed or removed.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/host_files.h"

// A temporary file and the file it is to replace, in one folder.
struct Replacement {
  std::filesystem::path temporary, target;
  bool keepExisting = false;  // an existing target is not replaced: 58 instead (not journalled)
};

// A new hidden file ".qb-PID-N.tmp" in the folder (its leading dot keeps it from ever being a
// short name), with N the next free number after `count`, made with `mode` (before the umask).
struct TemporaryFile {
  std::filesystem::path path;
  FileDescriptor fd;
};
TemporaryFile NewTemporaryFile(const std::filesystem::path& folder, unsigned& count, mode_t mode = 0666);

// Puts the journal of the replacements in place in their folder, whole (flushed when `sync`).
std::filesystem::path WriteJournal(const std::vector<Replacement>& replacements, unsigned& count, bool sync);
// Renames the temporary over its target, or to a target that is not there (one step, so no
// other program can put a file there in between).
void ReplaceTarget(const Replacement& replacement);
// The change is complete: its journal goes (for good, when `sync`).
void RemoveJournal(const std::filesystem::path& journal, bool sync);
// Renames each temporary the journal names that is still there over its target, then removes
// the journal. A rename that fails leaves the journal for a later try. False, and nothing
// touched, for a file of a journal's name that this program cannot have written (a link, a
// FIFO or a device, or a file too long).
bool CompleteJournal(const std::filesystem::path& journal, bool sync);

// The host name of process `pid`'s work file of a short name: ".qb-PID-NAME.wrk", hidden and
// never a short name.
std::string WorkFileHostName(std::string_view shortName, long pid);

// Completes the journals that processes no longer running left in the folder, then removes
// their temporaries and their work files. Whatever cannot be done now is left for the next
// start. Gives the files of journals' names that are no journals, which stay as they are with
// those temporaries.
std::vector<std::filesystem::path> TidyFolder(const std::filesystem::path& folder);

// Makes renames in the folder durable; a file system that cannot sync a folder loses nothing.
void SyncFolder(const std::filesystem::path& folder);

// The last word of a program that must end with a document in memory (its terminal gone, a
// signal, or Alt-F10 without AutoSave): the document is kept as a rescue pair in the first
// folder that takes it, and the farewell line says what was written where.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "frame/editor.h"

class HostDisk;

// Where a rescue pair may go, in turn: the working folder; the user's own state folder
// (platform/disk/personal_folder.h), which keeps it for the user alone and across reboots;
// $TMPDIR and the system's temporary folder, when they are folders.
std::vector<std::filesystem::path> RescueFolders(const std::filesystem::path& working);
// The pair in the first of `folders` that takes it under a free number; `disk` is the editor's
// own, its drive C: moved for the tries and put back. Outside the working folder the files are
// readable by their owner alone, and a folder that is missing there is made for its owner
// alone when it is tried. When none takes it, the words name the folders tried, in few
// words ("here, ~/.local/state/quillbright, /tmp").
RescueOutcome KeepRescuePair(Editor& ed, HostDisk& disk, const std::vector<std::filesystem::path>& folders);
// The same in the RescueFolders of the working folder, as the farewell line for the terminal.
std::string RescueReport(Editor& ed, HostDisk& disk);

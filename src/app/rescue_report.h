// The last word of a program that must end with a document in memory (its terminal gone, a
// signal, or Alt-F10 without AutoSave): the document is kept as a rescue pair in the first
// folder that takes it, and the farewell line says what was written where.
#pragma once
#include <string>

struct Editor;
class HostDisk;

// The pair goes to the working folder, else to $TMPDIR, else to the system's temporary
// folder; `disk` is the editor's own, its drive C: moved for the tries and put back.
std::string RescueReport(Editor& ed, HostDisk& disk);

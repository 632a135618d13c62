// The personal files DO, PHONE, CAL, BUY and CHECK (Ctrl-F1 to Ctrl-F5) and the archive ARC
// (Ctrl-F8), each opened with one key in place of the document in memory; "resume" (Ctrl-F6)
// brings the main document back, and Ctrl-F7 adds the marked block to the archive. While a
// personal file is open the main document waits in the AutoSave pair "AS", ResidentName names
// the file in memory and the AutoSave limit is PersonalAutoSaveLimit.
#pragma once
#include <cstdint>

#include "frame/next.h"

struct Editor;

constexpr int16_t PersonalAutoSaveLimit = 20000;
// Shown while Ctrl-F7 adds the block; the number of its lines goes in at column 5.
constexpr int ArchiveRecord = 131;
// Ctrl-F7 while the archive itself is open: leaving it would write it back without the block.
constexpr int ArchiveOpenRecord = 105;
// A personal file or "resume" asked for in an editor without AutoSave (another editor's
// folder, or a read-only one): the main document cannot wait in AS, nor come back from it.
constexpr int NoAutoSaveRecord = 292;

// Ctrl-F1 to Ctrl-F5: the personal file of the key in LastKey.
Next OpenPersonalFile(Editor& ed);
// Ctrl-F8 ("sarc").
Next OpenArchive(Editor& ed);
// Ctrl-F6.
Next Resume(Editor& ed);
// Ctrl-F7 ("arc").
Next AppendToArchive(Editor& ed);

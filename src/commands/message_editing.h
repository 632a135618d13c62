// Editing the message file as a document, for the maintainer: Alt-R loads records 1 to 300
// into the lines of the same numbers and Alt-W writes those lines back as the records. Both
// keys exist only at a MaintLevel of 5 or more; below it they beep like keys without a
// command.
#pragma once
#include "frame/next.h"

struct Editor;

// Alt-R: the document is cleared and line n holds record n as stored, all 78 bytes. A store
// too small for 300 lines holds the records up to its reserve.
Next LoadMessageFile(Editor& ed);
// Alt-W: record n becomes line n cut or filled with blanks to 78 bytes (a vacant line gives
// a blank record); the records after those the store holds are kept as they were. The new
// file is written beside the old one in the working folder and replaces it only once whole,
// so a failed write leaves the old file as it was.
Next SaveMessageFile(Editor& ed);

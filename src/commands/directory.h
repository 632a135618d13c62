// Shift-F1: the files of the current drive, and on request of drive A to D, listed in columns
// of 12 (name, dot, extension), six to a row, a screenful at a time. The document is not touched.
#pragma once
#include "frame/next.h"

struct Editor;

// After the current drive's listing: which drive to list next.
constexpr int OtherDriveRecord = 149;
// After the listing of the other drive.
constexpr int ListEndRecord = 101;
// Between two screenfuls of one listing.
constexpr int MoreFilesRecord = 102;

Next ShowDirectory(Editor& ed);

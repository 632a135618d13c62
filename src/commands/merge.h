// Alt-F4: a document pair from disk inserted below the cursor line. The lines after the cursor
// line (the tail) pass through the work pair "wrk"/"wrk.at4" and follow the merged lines. The
// merge happens whole or not at all; the work pair exists only while the command runs.
#pragma once
#include "frame/next.h"

struct Editor;

// The merged lines and the tail would not fit in the document: nothing has changed.
constexpr int MergeFullRecord = 126;

Next MergeDocument(Editor& ed);

// F6: replacing the document in memory by a document pair read from disk.
#pragma once
#include "frame/next.h"

struct Editor;

constexpr int LoadPromptRecord = 109;

Next LoadDocument(Editor& ed);

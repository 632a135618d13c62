// F6: replacing the document in memory by a document pair read from disk.
#pragma once
#include <string_view>

#include "frame/next.h"

struct Editor;

constexpr int LoadPromptRecord = 109;

Next LoadDocument(Editor& ed);
// What F6 does once the name is typed: CurrentName becomes `name` and the pair replaces the
// document, at most Capacity - 3 lines of 80 characters. Errors of the text file reach the
// caller (a text file that cannot be opened leaves the store untouched); a colour file that
// cannot be read is passed over.
void LoadNamedDocument(Editor& ed, std::string_view name);

// F8: writing the document, or only its marked block, as a document pair; and the AutoSave,
// which writes the whole document to the pair "AS" without asking and lets typing go on.
#pragma once
#include "frame/next.h"

struct Editor;

constexpr int SavePromptRecord = 115;
// F8 under the name of another document that exists: "NAME exists: replace? Y/N".
constexpr int ReplaceOtherRecord = 289;
// F8 in a document opened with -R.
constexpr int ReadOnlySaveRecord = 322;

Next SaveDocument(Editor& ed);
// Entered from the typing of one character once AutoSaveCount has passed AutoSaveLimit; ends
// by handling that character again.
Next AutoSave(Editor& ed);
// The AutoSave while a personal file is in memory: "AS" holds the parked main document, so
// the personal file is written back whole under its own name instead. Ends as AutoSave does.
Next AutoSaveResidentFile(Editor& ed);
constexpr int ResidentAutoSaveRecord = 104;


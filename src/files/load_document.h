// F6: replacing the document in memory by a document pair read from disk.
#pragma once
#include <string>

#include "frame/editor.h"
#include "frame/next.h"

constexpr int LoadPromptRecord = 109;
// The notice of a load that left lines out or cut them, and the question of an F8 that
// would write such a document over the whole file; both followed by the two counts.
constexpr int LoadLossRecord = 283, SaveOverLossRecord = 284;
// The same for the characters of a UTF-8 text that code page 437 lacks (also said of those typed
// or pasted); followed by the count.
constexpr int ReplacedOnLoadRecord = 320, SaveOverReplacedRecord = 321;
// A load that made the store grow (followed by its lines now), and one that did not fit even
// the largest store (followed by the two counts).
constexpr int StoreGrownRecord = 324, LoadPastLargestRecord = 325;

Next LoadDocument(Editor& ed);
// F6 and F8 under a personal name (a personal file is open): the notice why they do nothing.
constexpr int PersonalNameRecord = 106;
Next RefusePersonalName(Editor& ed);
// What F6 does once the name is typed: the pair replaces the document, lines of at most 80
// characters, the store grown for them when it is too small (GrowStore), and CurrentName becomes the name the file has on the disk. Without
// its colour file the file is a plain text, whose form PlainTextForms keeps (files/text_file.h). Errors of the text file reach the
// caller (one that cannot be opened leaves the document and its name as they were); a colour
// file that cannot be read is passed over. What was left out is in LastLoadLoss and KeptNotice.
void LoadNamedDocument(Editor& ed, const std::string& name);
// A message record without its trailing blanks, followed by " left out / cut".
std::string WithLoss(std::string record, const Editor::LoadLoss& loss);

// The message file "emsg": fixed records of 78 bytes numbered from 1, holding every prompt,
// notice, error report, key-help row and the start-up text. It is opened, read and closed
// for each record; nothing keeps it open while the user edits.
#pragma once
#include <string>

struct Editor;

constexpr const char* MessageFileName = "emsg";
constexpr int MessageLength = 78;
// The last record the program reads: a message file that ends before it is broken (raise this
// with every record added at the end of tools/emsg.txt).
constexpr int LastMessageRecord = 326;
constexpr char PromptMarker = static_cast<char>(248);  // the answer is typed just after it

// Raises 62, naming the file, when the message file ends before LastMessageRecord (53 when
// there is none): without its records every prompt and notice would be blank.
void CheckMessageFile(Editor& ed);
// Record n, exactly as stored (78 bytes); a record beyond the end reads as blanks.
std::string ReadMessage(Editor& ed, int number);
// Record n without its trailing blanks, for words to follow it.
std::string TrimmedMessage(Editor& ed, int number);
// Record n without its trailing blanks, then a blank and `tail`: a notice that names a figure
// or a name.
std::string MessageWith(Editor& ed, int number, const std::string& tail);
// A record without its trailing blanks, followed by " count": a notice that ends in a number.
std::string WithCount(std::string record, int count);
// Record n as a line on stderr: without its trailing blanks and its closing " Hit any key",
// which no key answers there. Empty when there is no message file (none is created).
std::string PlainMessage(Editor& ed, int number);

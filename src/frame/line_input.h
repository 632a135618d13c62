// Reading from the keyboard: single keys and lines typed at the cursor.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "frame/key.h"

struct Editor;

// The next key if one is waiting, at once.
std::optional<Key> PollKey(Editor& ed);
// Waits for the next key; the whole key.
Key NextKey(Editor& ed);
// Waits for the next key or mouse report: the key, or nothing with the report in LastMouse
// (the caller then holds no key in LastKey either).
std::optional<Key> NextKeyOrMouse(Editor& ed);
// Waits for the next key and gives its first character (0 for an extended key), on which
// answers to questions are judged.
uint8_t WaitKey(Editor& ed);

// A line typed at the cursor in the current colours, ended by Enter. Backspace (or Left)
// takes back the last character, Esc the whole answer; other keys are ignored. Typing stops
// at column 79, so the answer never wraps into another row. The cursor stays on the row.
std::string ReadLine(Editor& ed);
// ReadLine for an answer that can be given up: Esc on an empty answer gives nothing.
std::optional<std::string> ReadAnswer(Editor& ed);
// A whole number (16-bit) typed like ReadLine; a reply that is not one shows
// "?Redo from start" on the row below and is asked again. An empty reply is 0.
int16_t ReadNumber(Editor& ed);

// Edits of a line's colour string that follow an edit of its text, so that a per-character
// string keeps one code per character. A string already shorter than its text (a broken line,
// left for the line repair of the next redraw) is edited only as far as it reaches.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// One code per character; a uniform string (first code 100 or more) colours the whole line.
// An empty string counts as per-character, so the edits below leave it for the line repair.
bool IsPerCharacter(std::string_view colours);
// The codes from index `from` on (at most `count`), or none where the string ends before it.
std::string ColourSlice(std::string_view colours, std::size_t from, std::size_t count = std::string::npos);
// The codes are put in front of index `at`, or at the end where the string is shorter.
void InsertColours(std::string& colours, std::size_t at, std::string_view codes);
// Removes up to `count` codes from index `at` on; removing them all leaves the uniform code
// of the first one.
void EraseColours(std::string& colours, std::size_t at, std::size_t count);
// The codes from index `from` on, up to `count` of them, become `code`.
void FillColours(std::string& colours, std::size_t from, std::size_t count, char code);
// The `length` characters at index `at` of a line become the replacement, which takes the
// colour of the first character it replaces (white where the colour string ends before it);
// the rest of the line moves with its colours, and line and colours are cut at 80.
void ReplaceInLine(std::string& text, std::string& colours, std::size_t at, std::size_t length,
                   std::string_view replacement);

// Alt-K: the spelling check, from the cursor to the end of the document, or through the
// marked block when one is marked. Each misspelt word is shown in reverse on the page with up
// to five suggestions on the message row: a digit puts that suggestion in its place (in the
// word's colour), Space passes over the word for the rest of the check, A adds it to the
// personal word list WORDS.DIC, Esc stops with the cursor on it.
#pragma once
#include "frame/next.h"

struct Editor;

// The keys of the question about a word, its beginning when there is nothing to suggest, and
// the reports at the end and of a language without a dictionary.
constexpr int SpellingKeysRecord = 94, NoMisspeltWordsRecord = 95, SpellingCountRecord = 96,
              NoDictionaryRecord = 97, NoSuggestionsRecord = 98;
inline constexpr const char* PersonalWordList = "WORDS.DIC";

Next CheckSpelling(Editor& ed);

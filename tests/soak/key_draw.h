// The soak's random stream: keys drawn over every row of the key table (so that each command
// joins as soon as its row names it), typed characters, answers to the questions commands ask
// (Y/N, short names, numbers, texts, Esc), keys without a meaning, mouse reports (clicks,
// drags, wheels), and changes of the faulty disk at random moments. The same seed always gives the same stream.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/key_script.h"

// At least `keys` keys, with the disk changes among them. Each key Paste comes after a step
// {paste N} that names the text it pastes.
std::vector<ScriptStep> DrawSteps(uint64_t seed, std::size_t keys);
// The text of {paste N}: a few lines as a terminal pastes them (tabs, long lines, characters
// of every code), now and then more lines than any store holds, or none.
std::string DrawnPaste(uint64_t number);

// What the soak holds true of the editor each time it waits for a key. A check gives "" when
// everything holds, else an account of what broke, headed by the name of the rule (the shrinker
// keeps a run failing by the same rule).
#pragma once
#include <string>
#include <vector>

#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/next.h"

// The slots no command may touch: slot 0 and those above Capacity, as start-up left them.
struct OutsideSlots {
  explicit OutsideSlots(const Editor& ed);
  std::vector<std::string> texts, colours;
  int capacity;
};

// No exception has reached the edit loop (it reports one as a fault of the program and goes on).
// The store: it only grows (a load that needs the room); only slots 1..Capacity change; every colour string is there, a per-character one
// at least as long as its text, its colours ones the page can show; no line is longer than 80
// (unless `longLinesAllowed`: a command that may make them has run). Without `wholeStore` only
// the lines on the page and the current line are looked at, which is quicker. The view: TopOffset
// inside the store, the cursor on the page (or just below it, in column 1, after typing in
// column 80 of its last row). Row 24, when the loop comes from a status refresh: the line,
// the column and the time of the state, and after a restart the name and the title; after every
// key, the mark of unsaved work where row 24 shows the status.
std::string CheckBetweenKeys(const Editor& ed, const OutsideSlots& outside, Next cameFrom, bool longLinesAllowed,
                             bool wholeStore);

// Each document pair just written (`pairs`, by the names of their text files) comes back whole:
// its text file has no more lines than a store of `capacity` slots (the largest the program has
// had since the pair could have been written) holds before its reserve, all a load fills while
// it grows the store to the writer's size (or, for a personal file, all its opening reads).
std::string CheckSavedPairsLoad(int capacity, Disk& disk, const std::vector<std::string>& pairs);

// When the terminal is gone or the program is told to stop, the document in memory is kept
// as a new document pair "RESCUEnn" that overwrites nothing.
#pragma once
#include <string>

struct Editor;

struct RescuedDocument {
  std::string name;         // "" when the document holds no text or RESCUE01..RESCUE99 are taken
  bool colours = false;     // false when only the text could be kept
  bool unsaved = true;      // false when nothing was unsaved, so nothing was written
  bool namesTaken = false;  // RESCUE01..RESCUE99 are all taken: nothing was written
};

// Only when there is unsaved work: the pair written whole; when that fails, the text file
// alone, so the words survive.
// Errors of the text file reach the caller.
RescuedDocument WriteRescuePair(Editor& ed);

// The demonstration, played instead of the editor when the marker file "!DSKTYPE" reads 1: the
// document "demo" (colours from "demo.at4") shown a page of 21 lines at a time on the editor's
// own screen, drawn in turn on the four screen pages, every fourth page followed by a quick
// replay of the last four, round and round. Any key ends it and the program.
#pragma once
#include <cstdint>

#include "frame/next.h"

struct Editor;

// The demonstration cannot be played: "demo" is missing or unreadable (its error number), or
// holds no line at all (error 62). No error handling is in force: the program ends and says so.
struct DemonstrationUnavailable {
  int16_t number;
};

// Reads the document and shows it until a key is pressed; then EndOfProgram.
Next RunDemonstration(Editor& ed);

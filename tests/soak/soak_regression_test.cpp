// The runs the soak found failing, shrunk to one line each, replayed with every check after
// every key. A new failure of the soak is fixed at its cause and its line added here.
#include <gtest/gtest.h>

#include "soak/episode.h"

namespace {

// The fault is read by people alone, in the message of a failing replay; the line is what runs, in
// the notation of ParseKeyScript.
struct Found {
  const char* fault;
  const char* line;
};

// The raw strings hand quotes and backslashes on untouched, so "\x16" reaches ParseKeyScript as an
// escape and not as a byte. Adjacent literals are joined with nothing between them: the first half
// of the Alt-B entry has to end in a space, or two Enter would become EnterEnter.
const Found Regressions[] = {
    {"a split without room left a line of 81 characters", R"({set 9 40} "\x16" PgDn Alt-F7 Ins "A:ME")"},
    {"the same, ended by a command key",
     R"({set 9 24} "\xf5" Enter Enter Enter Shift-F6 Alt-F7 Ctrl-PgUp Enter Enter Enter Ins "/VY" Shift-F8)"},
    {"a merged line longer than 80 was painted over the status row", R"(";" Alt-F4 "YEMSG" Enter)"},
    {"Alt-D of every column of a per-character line left it without colours",
     R"({set 20 5} Enter Alt-9 Alt-9 Alt-R Alt-9 PgDn F5 "\xb7" Alt-5 Ins "bc" Ctrl-PgUp Alt-D "T" Enter "80" Enter)"},
    {"Ins on a merged line longer than 80 without room for a split took back a character never typed",
     R"({set 9 24} "Y" Alt-U Alt-F4 "YEMSG" Enter Enter Ins Alt-F1)"},
    {"the same, ended by a printable key",
     R"({set 9 24} Enter F3 Enter Enter Alt-F4 "yEMSG" Enter Enter Enter Enter Enter Ins "N")"},
    {"Alt-P on the print range of F5, a block without columns, emptied colour strings of empty lines",
     R"({set 20 5} "Y" Alt-R F5 Enter Shift-F7 "Y" F5 "y" Alt-P Esc)"},
    {"a vacant slot painted blank after a step was not undone with it", R"("YN" F3)"},
    {"a new document after a personal file had no mark of unsaved work", R"(Alt-F1 "N" Ctrl-F3 "y" Alt-F6 "y")"},
    {"the document back from a personal file had no mark of unsaved work",
     R"(Enter F6 "yEMSG" Enter Ctrl-F4 "y" Ctrl-F6 "y")"},
    {"a paste of lines onto a blank line was undone all but that line", R"(Enter {paste 685525840} Paste)"},
    {"Alt-B on the last line before the reserve moved text into it, saved and then left out by a load",
     R"({set 9 24} Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter )"
     R"(Enter Enter Enter Enter Enter Enter Enter "abcdefgh" Esc Right Right Alt-B Home F8 "yOUT" Enter)"},
    {"a pair saved from a store grown by a load was taken as one the next run could not hold",
     R"({set 9 190} {set 20 5} Esc Alt-R F5 "Y" Ctrl-F7 "y" Ctrl-F7 "Y" F6 "yARC" Enter "5" Alt-F10 "Y" Alt-F3)"},
};

TEST(SoakRegressions, EveryRunTheSoakFoundNowHolds) {
  for (const Found& found : Regressions) {
    // What a run needs set beforehand stands in its own line, as {set 9 24} does for the capacity
    // of the store, so nothing is prepared here.
    const EpisodeResult result = RunEpisode(ParseKeyScript(found.line), true);
    // The message is built only when the expectation fails, which is when failure holds a value to
    // dereference. EXPECT lets the loop go on to the remaining lines after a failure.
    EXPECT_FALSE(result.failure) << found.fault << ": " << result.failure->what;
  }
}

}  // namespace

// The general error handling: the report of a numbered error on the message row, a key, and
// a restart. Every open file has already been closed by the time it runs: files are closed
// by their owners as the failure unwinds.
#pragma once
#include <cstdint>
#include <string_view>

struct Editor;
struct ErrorNumber;

// Shows message record `number` in light red on row 22 and waits for a key; the caller
// then restarts the editor. A `detail` follows the record's text, as far as the row has room.
void GeneralErrorHandling(Editor& ed, int16_t number, std::string_view detail = {});
// The same for a raised error; where it names a file that kept the work, or has the host's
// words, they are shown on row 23 below the report (the restart draws that row again).
void GeneralErrorHandling(Editor& ed, const ErrorNumber& error);

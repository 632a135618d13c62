// The general error handling: the report of a numbered error on the message row, a key, and
// a restart. Every open file has already been closed by the time it runs: files are closed
// by their owners as the failure unwinds.
#pragma once
#include <cstdint>
#include <string_view>

struct Editor;

// Shows message record `number` in light red on row 22 and waits for a key; the caller
// then restarts the editor. A `detail` follows the record's text, as far as the row has room.
void GeneralErrorHandling(Editor& ed, int16_t number, std::string_view detail = {});

// A golden case is a folder tests/cases/<command>/<case>/ holding:
//   keys     lines of keys as the soak prints them (support/key_script.h: F8 "yNOTE" Enter),
//            without its disk faults; one key by name on a line is one too; or "type:text" to
//            type the text after the colon a character at a time. UTF-8; "#" lines are remarks
//   settings (optional) lines of CUST.QZ to change, each "LINE VALUE" ("9 32000")
//   in       (optional) a document pair in, in.at4, loaded with F6 before the keys
//   out      (optional) the document afterwards as a saved pair, with out.at4
//   screen   (optional) the 80x25 screen afterwards: the text (UTF-8), then the foreground
//            codes (0-9, a-v; 16 and above blink), then the backgrounds (0-7)
// Run with QUILLBRIGHT_UPDATE_CASES=1 to write what the editor gives as the expectation.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Every case folder under tests/cases, in name order.
std::vector<std::filesystem::path> GoldenCases();

// Runs one case on a fresh session; the empty string when everything matched, otherwise a
// readable account of each difference.
std::string RunGoldenCase(const std::filesystem::path& folder);

// Keys written on one line, the form in which the soak prints a failing run so that it can be
// pasted into a test: key names as on the keyboard (F8, Alt-F9, Enter, Scan-NN for a key without
// a name), text typed a character at a time in double quotes ("NOTE.TXT", with \" \\ and \xNN),
// and changes of the soak's faulty disk in braces ({full 120}, {clear}).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/key.h"

struct ScriptStep {
  std::optional<Key> key;
  std::string fault;  // the text between the braces, when there is no key
};

// Throws std::invalid_argument at a word that is none of these.
std::vector<ScriptStep> ParseKeyScript(std::string_view line);
std::string KeyScriptLine(const std::vector<ScriptStep>& steps);
// The keys of a line that holds no fault.
std::vector<Key> ScriptKeys(std::string_view line);

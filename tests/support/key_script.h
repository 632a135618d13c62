// Keys written on one line, the form in which the soak prints a failing run so that it can be
// pasted into a test: key names as on the keyboard (F8, Alt-F9, Enter, Scan-NN for a key without
// a name), text typed a character at a time in double quotes ("NOTE.TXT", with \" \\ and \xNN),
// mouse reports as frame/mouse_names.h writes them (Press@5,10), and changes of the soak's
// faulty disk in braces ({full 120}, {clear}).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/key.h"
#include "frame/mouse.h"

struct ScriptStep {
  std::optional<Key> key;
  std::string fault;  // the text between the braces, when there is no key and no mouse report
  std::optional<MouseEvent> mouse = std::nullopt;
};

// Throws std::invalid_argument at a word that is none of these.
std::vector<ScriptStep> ParseKeyScript(std::string_view line);
std::string KeyScriptLine(const std::vector<ScriptStep>& steps);
// The keys of a line that holds no fault and no mouse report.
std::vector<Key> ScriptKeys(std::string_view line);
// The keys and mouse reports of a line that holds no fault.
std::vector<Input> ScriptInputs(std::string_view line);

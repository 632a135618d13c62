// The command line: `quillbright [NAME]`, `--help` and `--version`; and the document NAME
// opened once start-up is over, as F6 would open it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/next.h"

struct Editor;

struct CommandLine {
  enum class Action { Edit, Help, Version, Mistake } action = Action::Edit;
  std::optional<std::string> name;  // Edit: the document to open
  std::string mistake;              // Mistake: what was wrong, for the line above the usage
};

CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// The usage lines, and what --help adds to them (`dataFolder`: where the shipped files are read).
std::string UsageText();
std::string HelpText(const std::string& dataFolder);
std::string VersionText();

// Loads the pair `name` as F6 does after its prompt. When it cannot, the editing screen is
// drawn and the report of the error stands on the message row until a key, as F6's would.
Next OpenNamedDocument(Editor& ed, const std::string& name);

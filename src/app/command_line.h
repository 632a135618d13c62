// The command line: `quillbright [OPTIONS] [FILE]`, FILE a path whose folder the editor works
// in; `--help` and `--version`; and the document opened once start-up is over, as F6 would
// open it, or a new one under that name when there is no such file.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/next.h"

struct Editor;

struct CommandLine {
  enum class Action { Edit, Help, Version, Mistake } action = Action::Edit;
  std::optional<std::string> path;  // Edit: the document to open
  int startLine = 1;                // Edit: +N, the line shown first
  bool readOnly = false;            // Edit: -R, nothing is written
  std::string mistake;              // Mistake: what was wrong, for the line above the usage
};

CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// Where FILE puts the editor: the folder it works in (drive C:) and the short name of the
// document there, none when FILE is a folder. `refusal` says why FILE cannot be opened.
struct DocumentPlace {
  std::filesystem::path folder;
  std::optional<std::string> name;
  std::string refusal;
};
DocumentPlace PlaceOfDocument(const std::string& path);

// The usage lines, and what --help adds to them (`dataFolder`: where the shipped files are read).
std::string UsageText();
std::string HelpText(const std::string& dataFolder);
std::string VersionText();

// Loads the pair `name` as F6 does after its prompt, line `startLine` at the top of the page.
// Without such a file, the document is a new, empty one under that name. When it cannot be
// loaded, the editing screen is drawn and the report of the error stands on the message row
// until a key, as F6's would.
Next OpenNamedDocument(Editor& ed, const std::string& name, int startLine = 1);

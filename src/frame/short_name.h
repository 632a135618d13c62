// Short file names as the user types them: an optional drive letter A to D and a colon, a
// name of 1 to 8 characters and an optional extension of 1 to 3 after one dot, from the
// characters a DOS file name may hold. Nothing else (no folders, no "..", no spaces, no
// control or high bytes) ever reaches the host's file system.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct ShortName {
  char drive;         // 'A' to 'D'; 'C' (the working folder) when no drive was given
  std::string name;   // folded to upper case, e.g. "LETTER.TXT"
  std::string spelt;  // as given, e.g. "letter.txt": the name a new file gets
};

// Raises error 64 for anything that is not a short name.
ShortName ParseShortName(std::string_view text);
// The same, with the wildcards * and ? allowed in the name and the extension ("B:*.*").
ShortName ParseShortNamePattern(std::string_view text);
// A name without drive that ParseShortName would accept; for host files found in a folder.
bool IsShortName(std::string_view text);
std::string UpperCase(std::string_view text);
// Whether two short names name the same file ("as" and "C:AS" do); error 64 for a bad name.
bool SameFile(std::string_view a, std::string_view b);
// Whether a short name (without drive) matches a pattern name as DOS matches them: the name
// and the extension are compared in fields of 8 and 3 characters padded with blanks, ?
// matches any character of a field (a blank too) and * fills the rest of its field with ?.
// So "*.*" matches every name, "*" only names without extension.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// A command's work file (the clipboard pair, the merge and the reformat files) goes by a name
// that no user can type: its short name behind a control character. The disk keeps each running program's
// work files apart, so a user's own file of the short name is never touched by them.
std::string WorkFileName(std::string_view name);
// The short name (upper case) inside a work file's name; nothing for every other name.
std::optional<std::string> WorkFileShortName(std::string_view name);

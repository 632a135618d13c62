/*
 * Turns the program's arguments into a request, a path into a working folder and a short name, and
 * that name into the document an editor starts on. ParseCommandLine looks only at the argument
 * strings, so a path it accepts may still be refused by PlaceOfDocument, which asks the file
 * system. OpenNamedDocument takes just the short name and works through the editor's own disk.
 * Mistakes in arguments and paths come back as text in the results, while numbered errors from
 * loading are reported inside the editor.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <system_error>

#include "editor/page_display.h"
#include "files/document_pair.h"
#include "files/load_document.h"
#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/error_handling.h"
#include "frame/error_number.h"
#include "frame/short_name.h"
#include "frame/version.h"

namespace {

// "+N": a line number from 1 up; nothing for anything else.
std::optional<int> StartLine(std::string_view arg) {
  // Expects at least one character, the plus sign, which ParseCommandLine has already seen.
  int line = 0;
  const char* end = arg.data() + arg.size();
  // from_chars takes no plus sign, so reading starts behind it. It does take a minus: "+-3" reads
  // as -3 and falls to the test for less than 1, as "+0" does. "+5x" stops before the end, and a
  // number too large for int sets the fault.
  const auto [stop, fault] = std::from_chars(arg.data() + 1, end, line);
  if (arg.size() < 2 || fault != std::errc{} || stop != end || line < 1) return std::nullopt;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  // Every use returns the result at once, so the first mistake from the left is the one reported.
  const auto mistake = [&](std::string what) {
    line.action = CommandLine::Action::Mistake;
    line.mistake = std::move(what);
    return line;
  };
  bool optionsEnded = false;
  for (const std::string_view arg : args) {
    if (!optionsEnded && arg == "--") {
      // Only the first "--" is swallowed. Behind it "-R" or "+5" is a file name, and so is a
      // second "--".
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
      // Returns without looking at the rest: "--help --bogus" gives the help, "--bogus --help" a
      // mistake.
      line.action = CommandLine::Action::Help;
      return line;
    } else if (!optionsEnded && (arg == "--version" || arg == "-V")) {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (!optionsEnded && (arg == "--read-only" || arg == "-R")) {
      line.readOnly = true;
    } else if (!optionsEnded && arg.front() == '+') {
      const std::optional<int> start = StartLine(arg);
      if (!start) return mistake("+N needs a line number from 1: " + std::string(arg));
      line.startLine = *start;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      // A lone "-" is too short for this branch and is taken as the path.
      return mistake("unknown option " + std::string(arg));
    } else if (line.path) {
      return mistake("one document at a time: " + *line.path + " and " + std::string(arg));
    } else {
      line.path = std::string(arg);
    }
  }
  return line;
}

// "letters/A.TXT" gives the folder "letters" and the name "A.TXT"; an existing folder gives itself
// and no name. An empty refusal marks success.
DocumentPlace PlaceOfDocument(const std::string& path) {
  namespace fs = std::filesystem;
  // No call may name a path past the system's limit: such a folder is reached from inside,
  // where the program works through the folder itself.
  const DocumentPlace tooLong{{}, std::nullopt,
                              "the path of the folder is longer than the system's limit of " + std::to_string(PATH_MAX) +
                                  " bytes: change into it (cd) and start there"};
  // With an error code, is_directory returns false on a fault instead of throwing, so a path that
  // does not exist yet simply goes on to the checks below.
  std::error_code fault;
  if (fs::is_directory(path, fault)) return {fs::path(path), std::nullopt, ""};
  if (fault == std::errc::filename_too_long) return tooLong;
  const fs::path file(path);
  // Empty when the path ends in a slash.
  const std::string name = file.filename().string();
  if (!IsShortName(name))
    return {{}, std::nullopt,
            "'" + name + "' is not a short name: 1 to 8 letters, digits or !#$%&'()-@^_{}~`, then"
            " at most a dot and 1 to 3 more (LETTER.TXT); rename the file, or make a pair of it with"
            " qbconvert '" + name + "' --from text --to pair NAME"};
  // A bare "A.TXT" has no parent path, and an empty path would not pass the folder test below.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, fault))
    return fault == std::errc::filename_too_long ? tooLong : DocumentPlace{{}, std::nullopt, "there is no folder " + folder.string()};
  // Whether the file exists is not checked here, since a missing one becomes a new document in
  // OpenNamedDocument.
  return {folder, name, ""};
}

std::string UsageText() {
  return "usage: quillbright [-R] [+N] [FILE]\n"
         "       quillbright --help | --version\n";
}

// The option list repeats what ParseCommandLine accepts, so the two have to change together.
std::string HelpText(const std::string& dataFolder) {
  return UsageText() +
         "\n"
         "Quillbright is a word processor for coloured text: a 25x80 screen of sixteen colours,\n"
         "every character with its own colour, every command on one key. It starts with its\n"
         "start-up screen; the first key goes on to the editor, on the document FILE when one\n"
         "is given (opened as F6 opens it; a new, empty one under that name when there is no\n"
         "such file) or on a new one.\n"
         "\n"
         "Options:\n"
         "  -R, --read-only  look at and print the document: nothing is written\n"
         "  +N               start on line N\n"
         "  -h, --help       this text\n"
         "  -V, --version    the version and the licence\n"
         "\n"
         "Keys to start with:\n"
         "  F10           help pages and the manual\n"
         "  typing        overwrites; after Ins it inserts, up to the next key that is not text\n"
         "  F6, F8        load, save a document: Y, then its name and Enter\n"
         "  F3, F4        open a line below, delete the line\n"
         "  F1, F2        mark the first and the last line of a block\n"
         "  F9            the next key reminders on rows 23 and 25\n"
         "  Alt-F10       end the program\n"
         "  Ctrl-] CODE   any function, Alt- or Ctrl- key the desktop keeps for itself:\n"
         "                Ctrl-] 1..0 is F1..F10, Ctrl-] a 0 is Alt-F10\n"
         "Terminal:\n"
         "  At least 80x24; while it is smaller, keys are ignored (but Alt-F10 and its Y).\n"
         "  Under GNU screen the mouse is off (screen joins Esc to the next key while a program\n"
         "  takes the mouse); a line MOUSE=ON in CUST.QZ takes it all the same. A locale such\n"
         "  as en_US.ISO-8859-1 is read in its own character set, any other as UTF-8.\n"
         "Every key and setting: man quillbright.\n"
         "\n"
         "Files:\n"
         "  Documents have short names (LETTER.TXT: 8 characters, a dot and 3 more). FILE may\n"
         "  be a path (~/letters/LETTER.TXT): drive C: is the folder it is in (else the folder\n"
         "  the editor was started in), where everything is written; A:, B: and D: are its\n"
         "  subfolders A, B and D. A document is the text file NAME and its colour file, the\n"
         "  part of NAME before the first dot followed by .AT4 (LETTER.AT4). A text without\n"
         "  one (from another editor) is saved back in its own form: UTF-8 or code page 437,\n"
         "  LF or CR LF. A name finds its file in any case; a new file keeps the case given.\n"
         "  CUST.QZ (the settings) is read from the working folder, else from\n"
         "  $XDG_CONFIG_HOME/quillbright (~/.config/quillbright), else from the data folder;\n"
         "  emsg (the messages) and the manual and demonstration documents from the data\n"
         "  folder while the working folder has none: QUILLBRIGHT_DATA when it is set, else\n"
         "  ../share/quillbright beside the program; here " +
         (dataFolder.empty() ? std::string("none is found") : dataFolder) + ".\n";
}

std::string VersionText() {
  return "Quillbright " QUILLBRIGHT_VERSION "\n"
         "Free software under the MIT licence: no warranty.\n";
}

Next OpenNamedDocument(Editor& ed, const std::string& name, int startLine) {
  try {
    if (ed.disk.Exists(name)) {
      LoadNamedDocument(ed, name);
    } else {
      // Comes before the assignments, so that an error thrown here leaves both names as they were.
      CheckPairName(name);
      ed.CurrentName = name;
      ed.LoadedName = name;
    }
    // A line past the end shows the last one, as the usual editors do.
    FindLastLine(ed);
    ed.TopOffset = static_cast<int16_t>(std::min<int>(startLine, std::max<int>(ed.LastSlot, 1)) - 1);
  } catch (const ErrorNumber& error) {
    // The editing screen comes first because the report then stands on its message row.
    ReturnToEditing(ed);
    GeneralErrorHandling(ed, error.number);
  }
  // Reached after a reported error too, so the editor goes on either way.
  return Next::Restart;
}

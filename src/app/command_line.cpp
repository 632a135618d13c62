#include "app/command_line.h"

#include "editor/page_display.h"
#include "files/load_document.h"
#include "frame/error_handling.h"
#include "frame/error_number.h"
#include "frame/version.h"

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  const auto mistake = [&](std::string what) {
    line.action = CommandLine::Action::Mistake;
    line.mistake = std::move(what);
    return line;
  };
  bool optionsEnded = false;
  for (const std::string_view arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (!optionsEnded && arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      return mistake("unknown option " + std::string(arg));
    } else if (line.name) {
      return mistake("one document at a time: " + *line.name + " and " + std::string(arg));
    } else {
      line.name = std::string(arg);
    }
  }
  return line;
}

std::string UsageText() {
  return "usage: quillbright [NAME]\n"
         "       quillbright --help | --version\n";
}

std::string HelpText(const std::string& dataFolder) {
  return UsageText() +
         "\n"
         "Quillbright is a word processor for coloured text: a 25x80 screen of sixteen colours,\n"
         "every character with its own colour, every command on one key. It starts with its\n"
         "start-up screen; the first key goes on to the editor, on the document NAME when one\n"
         "is given (opened as F6 opens it) or on a new one.\n"
         "\n"
         "Keys to start with:\n"
         "  typing        overwrites; after Ins it inserts, up to the next key that is not text\n"
         "  F6, F8        load, save a document\n"
         "  F3, F4        open a line below, delete the line\n"
         "  F1, F2        mark the first and the last line of a block\n"
         "  F9            the next key reminders on rows 23 and 25\n"
         "  Alt-F10       end the program\n"
         "  Ctrl-] CODE   any function, Alt- or Ctrl- key the desktop keeps for itself:\n"
         "                Ctrl-] 1..0 is F1..F10, Ctrl-] a 0 is Alt-F10 (man quillbright)\n"
         "\n"
         "Files:\n"
         "  Documents have short names (LETTER.TXT: 8 characters, a dot and 3 more). Drive C:\n"
         "  is the folder the editor was started in, where everything is written; A:, B: and\n"
         "  D: are its subfolders A, B and D. A document is the text file NAME and its colour\n"
         "  file, the part of NAME before the first dot followed by .AT4 (LETTER.AT4).\n"
         "  CUST.QZ (the settings), emsg (the messages) and the manual and demonstration\n"
         "  documents are read from the data folder while the working folder has none:\n"
         "  QUILLBRIGHT_DATA when it is set, else ../share/quillbright beside the program;\n"
         "  here " + (dataFolder.empty() ? std::string("none is found") : dataFolder) + ".\n";
}

std::string VersionText() { return "Quillbright " QUILLBRIGHT_VERSION "\n"; }

Next OpenNamedDocument(Editor& ed, const std::string& name) {
  try {
    LoadNamedDocument(ed, name);
  } catch (const ErrorNumber& error) {
    ReturnToEditing(ed);
    GeneralErrorHandling(ed, error.number);
  }
  return Next::Restart;
}

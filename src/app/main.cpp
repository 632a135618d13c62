// Quillbright: the program on a real terminal, the working folder as drive C: and the user's
// own folder and the installed data folder behind it, the printers as files (or commands) of
// the working folder;
// the command line names a document to open, and by its path the folder to work in.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/edit_loop.h"
#include "app/rescue_report.h"
#include "app/startup.h"
#include "commands/demonstration.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_file.h"
#include "frame/cp437.h"
#include "platform/disk/data_folder.h"
#include "platform/disk/folder_lock.h"
#include "platform/disk/host_disk.h"
#include "platform/printers/host_printers.h"
#include "platform/spelling/hunspell_dictionaries.h"
#include "platform/disk/personal_folder.h"
#include "platform/clock/system_clock.h"
#include "platform/terminal/terminal_console.h"

namespace {

// What the program says on stderr once the terminal is restored.
struct Farewell {
  std::string text;
  int status = 0;
};

// "error N", the place at fault when there is one, and the report of that number when the
// message file has it.
std::string ErrorReport(Editor& ed, const ErrorNumber& error) {
  std::string report = "error " + std::to_string(error.number);
  if (!error.where.empty()) report += " in " + error.where;
  if (const std::string record = PlainMessage(ed, error.number); !record.empty()) report += ": " + Cp437ToUtf8(record);
  return report;
}

std::string StartUpReport(Editor& ed, const ErrorNumber& error) {
  return "Quillbright could not start: " + ErrorReport(ed, error) + "\n";
}

std::string DemonstrationReport(Editor& ed, int16_t number) {
  return "Quillbright could not play the demonstration: " + ErrorReport(ed, ErrorNumber{number}) +
         "\nIt needs the document demo (and its colours, demo.at4); delete the file !DSKTYPE to edit instead.\n";
}

constexpr int LeftAloneRecord = 306;

// Said once, on the message row after the start: the first of the files left alone, and how
// many more there are.
std::string LeftAloneNotice(Editor& ed, const std::vector<std::string>& names) {
  std::string notice = MessageWith(ed, LeftAloneRecord, names.front());
  if (names.size() > 1) notice += " and " + std::to_string(names.size() - 1) + " more";
  notice.resize(MessageLength, ' ');
  return notice;
}

Farewell Run(TerminalConsole& console, const CommandLine& line, const std::filesystem::path& data,
             const std::optional<std::string>& name) {
  // The working folder is the current one, named "." rather than by its path: every file there
  // is reached through the folder itself, however long its path (past the system's 4096
  // bytes), and wherever it is moved meanwhile.
  HostDisk disk(".", data);
  const std::filesystem::path personal = PersonalFolder();
  disk.UsePersonalFolder(personal);
  // A look at a document (-R) leaves the folder as it is: no tidy-up, no lock, no AutoSave.
  std::optional<FolderLock> lock;
  std::vector<std::string> leftAlone;
  if (!line.readOnly) {
    leftAlone = disk.TidyInterruptedWrites();
    lock.emplace(disk.WorkingFolder());
  }
  SystemClock clock;
  HostPrinters printers(disk);
  Editor ed(console, disk, clock, printers);
  ed.ReadOnly = line.readOnly;
  ed.AutoSavePairAtStart = !name;
  if (lock) {
    ed.OtherEditor = lock->HeldBy();
    ed.FolderLockFault = lock->Fault();
    ed.FolderReadOnly = lock->ReadOnly();
  }
  ed.AutoSaveAllowed = !ed.OtherEditor && ed.FolderLockFault.empty() && !ed.FolderUntouched();
  ed.KeepRescuePair = [&] { return KeepRescuePair(ed, disk, RescueFolders(disk.WorkingFolder())); };
  HunspellDictionaries dictionaries;
  ed.dictionaries = &dictionaries;
  printers.ReadDestinationsFrom(ed.ExtraSettings);
  std::optional<Next> entry;
  try {
    entry = StartUp(ed);
    printers.TrustSettings(personal, std::exchange(ed.CustomisationRead, {}));  // now that the settings are read
    if (!leftAlone.empty()) ed.KeptNotice = LeftAloneNotice(ed, leftAlone);
  } catch (const ErrorNumber& error) {
    return {StartUpReport(ed, error), 1};
  } catch (const ConsoleClosed&) {
    return {};
  }
  try {
    if (name && *entry != Next::EndOfProgram) entry = OpenNamedDocument(ed, *name, line.startLine);
    RunEditLoop(ed, *entry);
  } catch (const ConsoleClosed&) {
    return {RescueReport(ed, disk), 0};
  } catch (const DemonstrationUnavailable& failure) {
    return {DemonstrationReport(ed, failure.number), 1};
  } catch (const std::exception& fault) {
    // The edit loop reports every failure and goes on; one that gets past it all the same
    // ends the program, but never without keeping the document, as a hang-up does.
    return {RescueReport(ed, disk) + "Quillbright: " + fault.what() + "\n", 1};
  } catch (...) {
    return {RescueReport(ed, disk) + "Quillbright: an unknown failure\n", 1};
  }
  if (!ed.FarewellNote.empty()) return {"Quillbright: " + ed.FarewellNote + "\n", 0};
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(HelpText(DataFolder().string()).c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Mistake:
      std::fputs(("quillbright: " + line.mistake + "\n" + UsageText()).c_str(), stderr);
      return 2;
    case CommandLine::Action::Edit:
      break;
  }
  // Found before the working folder changes, so that a relative QUILLBRIGHT_DATA still holds.
  std::filesystem::path data = DataFolder();
  if (!data.empty()) data = std::filesystem::absolute(data);
  std::optional<std::string> name;
  if (line.path) {
    const DocumentPlace place = PlaceOfDocument(*line.path);
    if (!place.refusal.empty()) {
      std::fputs(("quillbright: " + place.refusal + "\n").c_str(), stderr);
      return 2;
    }
    std::error_code fault;
    std::filesystem::current_path(place.folder, fault);
    if (fault) {
      std::fputs(("quillbright: cannot work in " + place.folder.string() + ": " + fault.message() + "\n").c_str(), stderr);
      return 2;
    }
    name = place.name;
  }
  Farewell farewell;
  try {
    TerminalConsole console;
    farewell = Run(console, line, data, name);
  } catch (const std::exception& failure) {
    farewell = {std::string("Quillbright: ") + failure.what() + "\n", 1};
  }
  std::fputs(farewell.text.c_str(), stderr);
  return farewell.status;
}

// The printers of a machine without parallel ports. Printer n prints into the file LPTn.PRN of
// the working folder, each job added at its end, unless a setting names its destination:
// "LPTn=NAME" prints into the file NAME instead (a short name on the drives of the disk), and
// "LPTn=|COMMAND" hands each job to a command, run through /bin/sh -c with the job's bytes on
// its standard input and the document's name in QUILLBRIGHT_DOCUMENT (its output is discarded,
// the first line of its standard error kept for a report). A command that cannot be started,
// fails, does not end within the time limit or is abandoned is a printer fault, and the job is
// then kept in LPTn.PRN; the error names that file and says what the command said.
// Host failures become the printer errors here: 24 for a destination that does not answer,
// 27 for one that is full, 25 for any other fault; 64 for a NAME that is not a short name.
// A command from a CUST.QZ of the working folder runs only once the user has allowed that
// file's commands (platform/printers/command_trust.h); until then its jobs are kept in LPTn.PRN.
#pragma once
#include <chrono>
#include <map>
#include <string>

#include "frame/editor.h"
#include "frame/printers.h"
#include "platform/printers/command_trust.h"
#include "platform/disk/host_disk.h"

class HostPrinters : public Printers {
 public:
  explicit HostPrinters(HostDisk& disk, std::chrono::milliseconds commandTimeLimit = std::chrono::seconds(30));

  // The NAME=VALUE settings ("LPT1", "LPT2", "LPT3") the destinations are read from at every
  // Open; the editor fills them at start-up, after this object is made.
  void ReadDestinationsFrom(const std::map<std::string, std::string>& settings) { settings_ = &settings; }

  std::unique_ptr<PrinterChannel> Open(int printer) override;

  // Once start-up has read the settings from `source`: when they came from the working
  // folder's own CUST.QZ (not the user's own folder `personalFolder`, nor the data folder),
  // their commands wait for the user's answer, kept in `personalFolder` for that folder and
  // those very bytes.
  void TrustSettings(const std::filesystem::path& personalFolder, const Editor::SettingsSource& source);
  std::optional<std::string> CommandToAllow(int printer) override;
  void AllowCommands(bool allowed) override { trust_.Answer(allowed); }
  std::optional<std::string> HeldBackInto(int printer) override;

  // What a command is given and how it waits, for the jobs from now on.
  struct JobSettings {
    std::string document;
    CommandWait wait;
  };
  void PrepareJobs(std::string document, CommandWait wait) override { job_ = {std::move(document), std::move(wait)}; }

 private:
  // The printer's setting; the command of "LPTn=|COMMAND" after the bar, or nothing.
  std::string Destination(int printer) const;
  static std::optional<std::string> CommandOf(const std::string& destination);

  HostDisk& disk_;
  CommandTrust trust_;
  JobSettings job_;
  std::chrono::milliseconds commandTimeLimit_;
  const std::map<std::string, std::string>* settings_ = nullptr;
};

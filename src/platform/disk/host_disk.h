// The drives A to D on the host's file system. Drive C (and a name without drive) is the
// working folder; A, B and D are its subfolders of those names, when they exist. A short name
// names the host file spelt as given, else one whose name differs only in case (the pairs of
// DOS days are upper case); a new file is spelt as the name was given.
// The shipped files (CUST.QZ, emsg, FRONT, BACK, demo and their colour files) are read from
// the installed data folder while the working folder has none of its own (CUST.QZ from the
// user's own folder first); nothing is ever written there. Every host failure is turned into the system's error number here.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "frame/disk.h"
#include "frame/short_name.h"

class HostDisk : public Disk {
 public:
  // Without syncOnCommit a commit renames without flushing to the device first (benchmarks).
  HostDisk(std::filesystem::path workingFolder, std::filesystem::path dataFolder, bool syncOnCommit = true);

  std::unique_ptr<InputFile> OpenRead(std::string_view name) override;
  std::unique_ptr<OutputFile> OpenWrite(std::string_view name, WriteMode mode) override;
  bool Exists(std::string_view name) override;
  std::string NameOnDisk(std::string_view name) override;
  void Delete(std::string_view name) override;
  void Rename(std::string_view from, std::string_view to) override;
  std::vector<std::string> List(std::string_view pattern) override;
  std::string ReadRecord(std::string_view name, int number, std::size_t size) override;
  void WriteRecord(std::string_view name, int number, std::string_view record) override;
  // Through a journal when there are several (platform/disk/commit_journal.h): should the program be
  // stopped part-way, the next start completes the change.
  void CommitTogether(const std::vector<OutputFile*>& files) override;

  // Drive C: becomes another folder: for keeping a document at the end when the working
  // folder cannot take it. New files there are readable by their owner alone when
  // `privateNewFiles` (a folder others may read, such as /tmp).
  void MoveWorkingFolder(std::filesystem::path folder, bool privateNewFiles = false) {
    working_ = std::move(folder);
    privateNewFiles_ = privateNewFiles;
  }
  const std::filesystem::path& WorkingFolder() const { return working_; }

  // At the start of the program: completes the changes that a program stopped while writing
  // left unfinished in the drives' folders, and removes its temporary files. Gives the names of
  // the files that look like its journals but are none, which it leaves alone.
  std::vector<std::string> TidyInterruptedWrites();

  // For the crash tests: called at each step of putting files in place ("journal written",
  // "replaced NAME", "journal removed"), where a test may end the process.
  std::function<void(const std::string& step)> commitStep;

  // The host file that a short name writes to: an existing one of that name in any case on
  // its drive, else a new one spelt as given there. Raises 64 and 71 as OpenWrite does.
  std::filesystem::path WritePath(std::string_view name) const;
  // The host file that a short name reads from, if any: its drive's own or a shipped one.
  std::optional<std::filesystem::path> ReadPath(std::string_view name) const { return FindForReading(ParseShortName(name)); }

  // The user's own folder (platform/disk/personal_folder.h): CUST.QZ is read from there when the
  // working folder has none, before the data folder's.
  void UsePersonalFolder(std::filesystem::path folder) { personal_ = std::move(folder); }

 private:
  std::unique_ptr<class HostOutputFile> NewOutputFile(const std::filesystem::path& folder, const ShortName& name,
                                                      bool keepExisting = false);
  // A change whose completion failed part-way is completed before any other file is replaced,
  // so that no later change is undone by it at the next start.
  void CompleteUnfinished();
  void Step(const std::string& step) const;

  // Where a name of the Disk's calls lives: a short name, or this process's host name for a work
  // file (frame/short_name.h) in the working folder. Error 64 for anything else.
  static ShortName Resolve(std::string_view name);
  // The folder of a drive; error 71 when a drive's folder does not exist.
  std::filesystem::path DriveFolder(char drive) const;
  // The drive's folder, or nothing where the working folder has no such drive.
  std::optional<std::filesystem::path> FolderOfDrive(char drive) const;
  // The data folder's copy of a shipped file; none for other names or without a data folder.
  std::optional<std::filesystem::path> FindShipped(const ShortName& name) const;
  // The host file a short name reads from: the drive's own, else a shipped one.
  std::optional<std::filesystem::path> FindForReading(const ShortName& name) const;

  std::filesystem::path working_, data_, personal_;
  mutable std::map<std::string, std::optional<std::filesystem::path>> shipped_;
  bool syncOnCommit_;
  bool privateNewFiles_ = false;
  unsigned temporaryCount_ = 0;
  std::vector<std::filesystem::path> unfinished_;
};

// A Disk in front of the soak's faulty disk that keeps what every file it touched should now
// hold: the old contents until a write is committed, the new ones whole after. Check reads each
// touched file back (past the faults) and names the first that holds anything else, so a write
// that fails part-way must leave its old files whole, and a pair is never half old, half new.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/disk.h"

class ShadowDisk : public Disk {
 public:
  // `inner` takes the editor's calls; `truth` reads what is really on the disk.
  ShadowDisk(Disk& inner, Disk& truth) : inner_(inner), truth_(truth) {}

  std::unique_ptr<InputFile> OpenRead(std::string_view name) override { return inner_.OpenRead(name); }
  std::unique_ptr<OutputFile> OpenWrite(std::string_view name, WriteMode mode) override;
  bool Exists(std::string_view name) override { return inner_.Exists(name); }
  std::string NameOnDisk(std::string_view name) override { return inner_.NameOnDisk(name); }
  void Delete(std::string_view name) override;
  void Rename(std::string_view from, std::string_view to) override;
  std::vector<std::string> List(std::string_view pattern) override { return inner_.List(pattern); }
  std::string ReadRecord(std::string_view name, int number, std::size_t size) override;
  void WriteRecord(std::string_view name, int number, std::string_view record) override;
  void CommitTogether(const std::vector<OutputFile*>& files) override;

  // "" when every file touched since the last check holds what it should, else which does not.
  std::string Check();
  // The names of the document pairs (a text file and its colour file, committed together,
  // neither appended to) written since the last call, as their text files' names.
  std::vector<std::string> TakeWrittenPairs();

  using Contents = std::optional<std::string>;  // nothing: no such file

 private:
  friend class ShadowOutputFile;
  // The canonical form of a name ("C:NOTE"); nothing for a name the disk refuses.
  static std::optional<std::string> Key(std::string_view name);
  Contents Read(const std::string& key);
  // What the name holds now, learnt from the disk at its first use.
  Contents& Expected(const std::string& key);

  Disk& inner_;
  Disk& truth_;
  std::map<std::string, Contents> expected_;
  std::set<std::string> touched_;
  std::vector<std::string> writtenPairs_;
};

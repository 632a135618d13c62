// Files that exist only while one command runs (the clipboard pair, the merge and reformat
// work files): whatever way the command ends, in success or by an error, they are deleted.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

class Disk;

class WorkFiles {
 public:
  WorkFiles(Disk& disk, std::initializer_list<std::string> names) : disk_(disk), names_(names) {}
  ~WorkFiles();
  WorkFiles(const WorkFiles&) = delete;
  WorkFiles& operator=(const WorkFiles&) = delete;

 private:
  Disk& disk_;
  std::vector<std::string> names_;
};

#include "files/work_files.h"

#include "frame/disk.h"
#include "frame/error_number.h"

WorkFiles::~WorkFiles() {
  for (const std::string& name : names_) {
    try {
      disk_.Delete(name);
    } catch (const ErrorNumber&) {
      // Never written (the command failed first), or the disk refuses: nothing more to do.
    }
  }
}

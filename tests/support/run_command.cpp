/*
 * Hands the line to std::system with its two output streams sent to files in a temporary folder,
 * then reads both back.
 */
#include "support/run_command.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/host_file.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // The word it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

CommandRun RunCommand(const std::string& commandLine) {
  const TemporaryFolder folder("quillbright-run");
  const fs::path out = folder / "out", err = folder / "err";
  // The brackets make the redirections cover every command of a line such as a; b.
  const std::string command = "(" + commandLine + ") >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadHostFile(out), ReadHostFile(err)};
}

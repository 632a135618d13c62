// Runs a command line through /bin/sh for the tests of the programs and scripts themselves:
// its exit status and what it wrote on stdout and stderr, kept apart.
#pragma once
#include <string>

struct CommandRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out, err;
};

// Single-quoted for the shell, so a path or an argument stays one word.
std::string Quoted(const std::string& word);
CommandRun RunCommand(const std::string& commandLine);

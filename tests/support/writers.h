// Every command that writes files, for the crash test and the fault matrix: the settings it
// needs, the keys that make a document and then make the write, and the files the write
// replaces. A command that writes joins both tests with a row of its own in Writers().
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Editor;

struct Writer {
  std::string_view name;
  std::map<int, std::string> settings;  // lines of CUST.QZ
  std::string_view document;            // keys, as a line of support/key_script.h
  std::string_view write;               // the keys that make it write
  std::vector<std::string> files;       // host names; a pair's text file first
  // The write comes after the keys, as the program keeps the document when its terminal goes.
  void (*afterKeys)(Editor&) = nullptr;
  // It makes new files, never replaces any: its files do not exist before it.
  bool makesNewFiles = false;
  // When the pair cannot be written, the text file alone is (so the words survive).
  bool textAloneOnFailure = false;
};

const std::vector<Writer>& Writers();

// What a file held before the write: every file a writer replaces starts as this.
std::string OldContents(const std::string& hostName);

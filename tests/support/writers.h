// Every command that writes files, for the crash test and the fault matrix: the settings it
// needs, the files it reads, the keys that make a document and then make the write, and the
// files the write puts on the disk. A command that writes joins both tests with a row of its
// own in Writers().
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Editor;

struct Writer {
  std::string_view name = {};
  std::map<int, std::string> settings = {};       // lines of CUST.QZ
  std::map<std::string, std::string> given = {};  // files in the working folder at the start
  std::string_view document = {};                 // keys, as a line of support/key_script.h
  std::string_view write = {};                    // the keys that make it write
  std::vector<std::string> files = {};            // the names it writes (HostName); a pair's text file first
  // The write comes after the keys, as the program keeps the document when its terminal goes.
  void (*afterKeys)(Editor&) = nullptr;
  // Its files do not exist before (it makes new ones, or work files it deletes again).
  bool makesNewFiles = false;
  // When the pair cannot be written, the text file alone is (so the words survive).
  bool textAloneOnFailure = false;
  // Its files replace their old ones as one change (a pair), not one after the other.
  bool together = true;
  // The write keys type into the document (the AutoSave): a failed write leaves what a sound
  // disk would, rather than the document as it was before the keys.
  bool keysType = false;
};

const std::vector<Writer>& Writers();

// What a file held before the write: every file a writer replaces starts as this.
std::string OldContents(const std::string& hostName);

// The host name of a writer's file in the working folder: a work file's (frame/short_name.h)
// is the one process `pid` gives it.
std::string HostName(const std::string& file, long pid);

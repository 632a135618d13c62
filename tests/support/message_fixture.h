// A message file for tests: every record the program reads, each reading "record NNN" unless
// given a text of its own.
#pragma once
#include <cstdio>
#include <map>
#include <string>

#include "frame/message_file.h"

inline std::string FixtureMessages(const std::map<int, std::string>& texts) {
  std::string file;
  for (int n = 1; n <= LastMessageRecord; ++n) {
    std::string record;
    if (const auto text = texts.find(n); text != texts.end()) {
      record = text->second;
    } else {
      char name[16];
      std::snprintf(name, sizeof name, "record %03d", n);
      record = name;
    }
    record.resize(MessageLength, ' ');
    file += record;
  }
  return file;
}

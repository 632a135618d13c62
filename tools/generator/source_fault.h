// A fault in a source of the shipped data: the line it is on (from 1) and what is wrong. The
// generator reports it as "file:line: what" and writes nothing.
#pragma once
#include <string>

struct SourceFault {
  int line;
  std::string what;
};

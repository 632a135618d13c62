// Stops the fuzzer with a report when a property of the code under test does not hold, so
// that the input is kept as a crash.
#pragma once
#include <cstdio>
#include <cstdlib>

inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", property);
  std::abort();
}

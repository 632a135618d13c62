// The manual documents from outside: a FRONT or BACK (and their colour files) in the working
// folder is read in place of the shipped one. The input gives the key looked up and the four
// files; F10 and "3" open the manual search, the key opens its page, and a few more keys page
// through its chunks and search again. A page that cannot be shown is an error report; the
// search never runs past its files or paints outside its rows.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/fuzz_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const uint8_t scan = input.ConsumeIntegral<uint8_t>();
  const int kind = input.ConsumeIntegralInRange(0, 3);
  for (const char* name : {"FRONT", "FRONT.AT4", "BACK", "BACK.AT4"})
    Scratch().WriteFile(name, input.ConsumeRandomLengthString(4096));

  KeyScript script;
  script.Press({"F10", "3"});
  // A key of the key tables, or one of the three keys with fixed pages.
  const char* fixed[] = {"Esc", "Enter", "Tab"};
  if (kind < 3)
    script.Press({fixed[kind]});
  else
    script.keys.push_back(Key::Extended(scan == 0 ? 1 : scan));
  script.Press({"x", "x", "x", "x", "F10", "3", "F1", "x", "x", "Esc"});
  Editors().RunBooted(std::move(script.keys));
  return 0;
}

// The message file from outside: the input is "emsg", the file of fixed 78-byte records that
// start-up reads its key-help rows, preset line and start-up text from. A few commands then
// show records of their own: the load and save prompts with an answer typed after the
// prompt marker, the reports of errors 53 and 64, the preset line and the farewell. A short
// input is filled with blanks up to the last record the program reads (a shorter file stops
// the start, which the tests cover). The start-up records begin at byte 3276, so
// give the fuzzer room and the shipped file to start from (-max_len=16384
// -seed_inputs=data/emsg).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/message_file.h"
#include "support/fuzz_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Scratch().Empty();
  std::string file(reinterpret_cast<const char*>(data), size);
  file.resize(std::max(file.size(), std::size_t{LastMessageRecord} * MessageLength), ' ');
  Scratch().WriteFile("emsg", file);

  KeyScript script;
  script.Press({"Enter", "F9", "F9", "F6", "y"}).Type("NOFILE\r");
  script.Press({"Enter", "F6", "y"}).Type("A/B\r");
  script.Press({"Enter", "Alt-F7", "Alt-F2", "F8", "y"}).Type("SAVED\r");
  script.Press({"F9", "Alt-F10", "y"});
  Editors().Run(std::move(script.keys));
  return 0;
}

// A document pair from outside: the input is a text file and, after its first two bytes
// 0xFF 0xFF, the colour file (none without them). F6 loads the pair and the full redraw shows
// it, repairing lines whose colours do not fit; a few keys then edit, move over, save and
// load the lines again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/fuzz_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find("\xff\xff");
  Scratch().WriteFile("PAIR", input.substr(0, split));
  if (split == std::string_view::npos)
    Scratch().RemoveFile("PAIR.AT4");
  else
    Scratch().WriteFile("PAIR.AT4", input.substr(split + 2));

  KeyScript script;
  script.Press({"F6", "y"}).Type("PAIR\r");
  script.Press({"Down", "End", "x", "Up", "Right", "Ins", "y", "Del", "Ctrl-End", "Backspace", "z"});
  script.Press({"F3", "F4", "Shift-F4", "Alt-F7", "PgDn", "Ctrl-PgDn", "Up", "w", "Ctrl-PgUp", "Alt-F2"});
  script.Press({"F8", "y", "Enter", "F6", "y"}).Type("PAIR\r");
  Editors().RunBooted(std::move(script.keys));
  return 0;
}

// The customisation file from outside: the input is CUST.QZ, read by start-up, followed by
// the first full redraw and a few keys that use the settings (typing towards the AutoSave
// limit, the page keys, the ends of the store, the mark colour, the line store). Any number
// is allowed to stop start-up with a numbered error; nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/fuzz_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Scratch().Empty();
  Scratch().WriteFile("CUST.QZ", std::string_view(reinterpret_cast<const char*>(data), size));

  KeyScript script;
  script.Press({"Enter"}).Type("abc\tde\r");
  script.Press({"F3", "x", "PgDn", "PgDn", "PgUp", "Ctrl-PgDn", "q", "Down", "F3", "Ctrl-PgUp", "Alt-F7"});
  script.Press({"F4", "Shift-F4", "Ins", "r", "Alt-minus", "PgDn", "Ctrl-Home", "F9", "End", "Alt-F10", "y"});
  Editors().Run(std::move(script.keys));
  return 0;
}

// Where a command goes on when it is done: the re-entry points of the edit loop.
#pragma once

enum class Next {
  TopOfLoop,      // cursor shown, screen colours back, then waiting for keys
  WaitForKeys,    // read the next key, then dispatch it
  Dispatch,       // handle the key in LastKey (a command may supply it itself)
  StatusRefresh,  // bring row 24 up to date, then wait for keys
  Home,           // cursor to row 1, column 1 of the page, then status refresh
  Restart,        // full redraw, then home
  Demonstration,  // the demonstration instead of the editor; it ends the program
  EndOfProgram,   // leave the edit loop
};

struct Editor;
using Handler = Next (*)(Editor&);

// The window title of the terminal: the program and the document's name as the status row
// shows it, with the mark of unsaved work.
#pragma once
#include <string>

struct Editor;

std::string WindowTitle(const Editor& ed);

#include "editor/window_title.h"

#include "frame/editor.h"

std::string WindowTitle(const Editor& ed) { return "Quillbright - " + ed.CurrentName; }

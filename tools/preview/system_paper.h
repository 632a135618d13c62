// The paper the system prints on, and papers by name, from libpaper: the same setting that
// the system's other printing tools read (PAPERSIZE, /etc/papersize).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "preview/paper.h"

// The paper of that name (a4, letter or any other the library knows, in any case); nothing
// for a name it does not know.
std::optional<Paper> PaperNamed(std::string_view name);
// The system's paper, else the library's default; `unknown` is set to a name the system gave
// that the library does not know.
Paper SystemPaper(std::string* unknown = nullptr);

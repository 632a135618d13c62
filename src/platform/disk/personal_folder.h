// The user's own folder of Quillbright's files: their settings (CUST.QZ), read in every working
// folder that has none of its own, and the answers about printer commands they were asked.
#pragma once
#include <filesystem>

// $XDG_CONFIG_HOME/quillbright when that is an absolute path, else ~/.config/quillbright;
// nothing (an empty path) without a home folder. It need not exist.
std::filesystem::path PersonalFolder();
// The user's own folder of what the program keeps for them between runs (rescue pairs that
// no other folder took): $XDG_STATE_HOME/quillbright when that is an absolute path, else
// ~/.local/state/quillbright; nothing without a home folder. It need not exist.
std::filesystem::path StateFolder();

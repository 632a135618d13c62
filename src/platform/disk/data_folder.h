// Where the shipped files (CUST.QZ, emsg, the manual and demonstration documents) are read
// from when the working folder has none of its own. Nothing absolute is compiled in, so an
// installed copy works wherever it is put.
#pragma once
#include <filesystem>

// Build trees hold a link of this name beside the programs, to the data folder of the source
// tree they were built from; an installed copy has none.
constexpr const char* BuildTreeDataLink = "quillbright-data";

// QUILLBRIGHT_DATA when it is set; else ../share/quillbright beside the running executable;
// else the build tree's link; else nothing (an empty path).
std::filesystem::path DataFolder();

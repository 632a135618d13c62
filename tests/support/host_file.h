// The bytes of a file of the host, for tests that look at what a program wrote.
#pragma once
#include <filesystem>
#include <string>

// Throws std::runtime_error when the file cannot be read.
std::string ReadHostFile(const std::filesystem::path& path);

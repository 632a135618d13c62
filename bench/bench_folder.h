// A fresh folder for one benchmark's files, removed with them when the benchmark is done.
#pragma once
#include <filesystem>
#include <random>
#include <string>

class BenchFolder {
 public:
  BenchFolder() : path(NewPath()) { std::filesystem::create_directories(path); }
  ~BenchFolder() { std::filesystem::remove_all(path); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path path;

 private:
  static std::filesystem::path NewPath() {
    std::random_device random;
    return std::filesystem::temp_directory_path() / ("quillbright-bench-" + std::to_string(random()));
  }
};

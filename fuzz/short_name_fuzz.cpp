// File names from outside: the input is a series of host-disk operations, each on names of
// arbitrary bytes as the user could type them at a prompt. The disk works on a sandbox of
// the scratch folder: a working folder with the drive folders A and b, and a data folder
// behind it. Whatever the names, nothing may appear outside the working folder and its
// drive folders, nothing may change in the data folder, no temporary file may be left, and
// every name the parser accepts must be a plain short name.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "frame/short_name.h"
#include "frame/error_number.h"
#include "platform/disk/host_disk.h"
#include "support/fuzz_editor.h"
#include "support/require.h"

namespace {

namespace fs = std::filesystem;

constexpr int MostOperations = 16;
const std::map<std::string, std::string> DataFiles = {{"CUST.QZ", "500\r\n\x1a"}, {"emsg", std::string(156, 'm')}};

bool IsPlainShortName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  const auto plain = [](std::string_view field, std::size_t longest) {
    return !field.empty() && field.size() <= longest && std::none_of(field.begin(), field.end(), [](char c) {
      return c == '/' || c == '\\' || c == '.' || c == ':' || c == ' ' || static_cast<unsigned char>(c) < 0x21 ||
             static_cast<unsigned char>(c) > 0x7E;
    });
  };
  return plain(base, 8) && (dot == std::string_view::npos || plain(extension, 3));
}

// The parser's verdict on a name (or a pattern), checked against what a short name is.
bool Accepted(std::string_view text, bool pattern) {
  try {
    const ShortName parsed = pattern ? ParseShortNamePattern(text) : ParseShortName(text);
    Require(parsed.drive >= 'A' && parsed.drive <= 'D', "a drive outside A to D");
    Require(IsPlainShortName(parsed.name), "an accepted name that is not a plain short name");
    const bool hasDrive = text.size() >= 2 && text[1] == ':';
    Require(pattern || hasDrive || IsShortName(text), "IsShortName refuses a name the parser takes");
    return true;
  } catch (const ErrorNumber& error) {
    Require(error.number == Errors::BadFileName, "a refused name gives another error than 64");
    Require(pattern || !IsShortName(text), "IsShortName takes a name the parser refuses");
    return false;
  }
}

class Sandbox {
 public:
  Sandbox() : root_(Scratch().Path()) {
    Scratch().Empty();
    for (const std::string& folder : Folders) fs::create_directories(root_ / folder);
    for (const auto& [name, bytes] : DataFiles) Scratch().WriteFile("data/" + name, bytes);
  }

  fs::path Working() const { return root_ / "work"; }
  fs::path Data() const { return root_ / "data"; }

  void Check() const {
    std::size_t dataFiles = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
      const fs::path relative = entry.path().lexically_relative(root_);
      if (entry.is_directory()) {
        Require(Folders.count(relative.string()) == 1, "a new folder");
        continue;
      }
      const std::string folder = relative.parent_path().string(), name = relative.filename().string();
      Require(folder == "work" || folder == "work/A" || folder == "work/b" || folder == "data", "a file outside the drives");
      Require(name.rfind(".qb-", 0) != 0, "a temporary file was left behind");
      if (folder != "data") continue;
      Require(DataFiles.count(name) == 1 && Contents(entry.path()) == DataFiles.at(name), "the data folder changed");
      ++dataFiles;
    }
    Require(dataFiles == DataFiles.size(), "a file of the data folder is gone");
  }

 private:
  static inline const std::set<std::string> Folders = {"work", "work/A", "work/b", "data"};

  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
};

void Operate(HostDisk& disk, FuzzedDataProvider& input) {
  const int operation = input.ConsumeIntegralInRange(0, 9);
  const std::string name = input.ConsumeRandomLengthString(24);
  // The program's own work files go by names that no prompt takes; the disk keeps them apart.
  if (WorkFileShortName(name)) return;
  const bool accepted = Accepted(name, operation == 6);
  bool wentAhead = false;
  try {
    switch (operation) {
      case 0:
      case 1: {
        auto file = disk.OpenWrite(name, operation == 0 ? WriteMode::Create : WriteMode::Append);
        file->Write(input.ConsumeRandomLengthString(32));
        if (input.ConsumeBool()) file->Commit();  // else abandoned: the old file stays
        break;
      }
      case 2: {
        auto file = disk.OpenRead(name);
        char buffer[64];
        while (file->Read(buffer, sizeof buffer) > 0) {
        }
        break;
      }
      case 3: disk.Exists(name); break;
      case 4: disk.Delete(name); break;
      case 5: {
        const std::string to = input.ConsumeRandomLengthString(24);
        const bool toAccepted = Accepted(to, false);
        disk.Rename(name, to);
        Require(toAccepted, "a rename went ahead to a refused name");
        break;
      }
      case 6: disk.List(name); break;
      case 7: disk.ReadRecord(name, input.ConsumeIntegralInRange(-1, 40), input.ConsumeIntegralInRange(0, 80)); break;
      case 8: disk.WriteRecord(name, input.ConsumeIntegralInRange(-1, 40), input.ConsumeRandomLengthString(80)); break;
      default: MatchesPattern(name, input.ConsumeRandomLengthString(24)); return;
    }
    wentAhead = true;
  } catch (const ErrorNumber&) {
  }
  Require(!wentAhead || accepted, "an operation went ahead on a refused name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const Sandbox sandbox;
  HostDisk disk(sandbox.Working(), sandbox.Data(), false);
  for (int i = 0; i < MostOperations && input.remaining_bytes() > 0; ++i) {
    Operate(disk, input);
    sandbox.Check();
  }
  return 0;
}

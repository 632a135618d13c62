/*
 * Plays recorded cases through a fresh session and holds the results against files kept beside the
 * keys. RunGoldenCase applies the settings, boots, loads the optional document and presses the
 * script, then takes first the screen and after it the document. Check compares a result with its
 * file or, when updating, overwrites that file. The differences are joined into one report, so one
 * mismatch does not hide the next.
 */
#include "support/golden_case.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "files/document_pair.h"
#include "frame/editor.h"
#include "frame/cp437.h"
#include "support/session.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* CaseDocument = "CASEDOC";

// Binary mode keeps line ends and control bytes as they are. A file that cannot be opened reads as
// empty, so a missing expectation shows up as differences and not as an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void PressScript(Session& s, const fs::path& keys) {
  for (const std::string& line : Lines(ReadBytes(keys))) {
    if (line.empty() || line.front() == '#') continue;
    const bool typed = line.starts_with("type:");
    // The prefix is five characters long, and what follows is kept as it stands, spaces included.
    // A character that code page 437 lacks ends the case with an exception.
    const auto text = Utf8ToCp437(typed ? line.substr(5) : line);
    if (!text) throw std::invalid_argument("not code page 437 text: " + line);
    if (typed)
      s.Type(*text);
    else
      s.Play(*text);
  }
}

// One character per code keeps the colour pictures in line with the text: 9 gives 9, 10 gives a,
// 31 gives v.
constexpr char CodeDigit(int code) { return static_cast<char>(code < 10 ? '0' + code : 'a' + code - 10); }

std::string ScreenPicture(const Session& s) {
  std::string text, foreground, background;
  for (int row = 1; row <= Screen::Rows; ++row) {
    std::string cells;
    for (int col = 1; col <= Screen::Cols; ++col) {
      // Screen positions count from 1, the array from 0.
      const Cell cell = s.ed.screen.Shown()[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
      cells += static_cast<char>(cell.ch);
      foreground += CodeDigit(cell.ForegroundCode());
      background += static_cast<char>('0' + cell.Background());
    }
    // Converted a whole row at a time, because a cell is one byte here but may take several in
    // UTF-8.
    text += Cp437ToUtf8(cells) + "\n";
    foreground += "\n";
    background += "\n";
  }
  return text + "--- foreground\n" + foreground + "--- background\n" + background;
}

// The document in the store, as F8 would save it.
std::pair<std::string, std::string> SavedDocument(Session& s) {
  s.Call([&] {
    // Comes first because WritePair takes the end of the range from LastLine.
    FindLastLine(s.ed);
    WritePair(s.ed, CaseDocument, 1, s.ed.LastLine, VacantSlots::Skipped);
  });
  return {s.ReadFile(CaseDocument), s.ReadFile(ColourFileName(CaseDocument))};
}

// Line by line, the rows that differ.
std::string Differences(const std::string& what, const std::string& expected, const std::string& actual) {
  // The bytes decide, not the lines: texts that differ only in a final newline give a report of
  // the heading alone, which still counts as a difference.
  if (expected == actual) return "";
  const std::vector<std::string> want = Lines(expected), got = Lines(actual);
  std::string report = what + " differs:\n";
  // Runs to the end of the longer text; where the shorter has no line, "(none)" is shown.
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "(none)", g = i < got.size() ? got[i] : "(none)";
    if (w != g) report += "  line " + std::to_string(i + 1) + "\n    expected: " + w + "\n    actual:   " + g + "\n";
  }
  return report;
}

std::string Check(const fs::path& expectedFile, const std::string& actual, bool update) {
  if (update) {
    WriteBytes(expectedFile, actual);
    return "";
  }
  return Differences(expectedFile.filename().string(), ReadBytes(expectedFile), actual);
}

}  // namespace

std::vector<fs::path> GoldenCases() {
  std::vector<fs::path> cases;
  const fs::path root = fs::path(QUILLBRIGHT_SOURCE_DIR) / "tests" / "cases";
  if (!fs::exists(root)) return cases;
  // Looks exactly two levels down, command and case, and knows a case by its keys file; a folder
  // without one is passed over.
  for (const auto& command : fs::directory_iterator(root))
    if (command.is_directory())
      for (const auto& one : fs::directory_iterator(command.path()))
        if (fs::exists(one.path() / "keys")) cases.push_back(one.path());
  // A directory iterator promises no order, so the sort is what keeps the cases in the same
  // sequence everywhere.
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::string RunGoldenCase(const fs::path& folder) {
  // Being set is enough, whatever the value: with 0 the expectations are overwritten too.
  const bool update = std::getenv("QUILLBRIGHT_UPDATE_CASES") != nullptr;
  Session s;
  if (fs::exists(folder / "settings")) {
    std::map<int, std::string> settings;
    for (const std::string& line : Lines(ReadBytes(folder / "settings")))
      if (const auto space = line.find(' '); space != std::string::npos)
        settings[std::stoi(line.substr(0, space))] = line.substr(space + 1);
    s.Customise(settings);
  }
  s.Boot();
  if (fs::exists(folder / "in")) {
    s.WriteFile("IN", ReadBytes(folder / "in"));
    if (fs::exists(folder / "in.at4")) s.WriteFile("IN.AT4", ReadBytes(folder / "in.at4"));
    // Loaded through the keys a user would press, so the script starts from the view that F6
    // leaves.
    s.Press({"F6", "y"});
    s.Type("IN");
    s.Press({"Enter"});
  }
  PressScript(s, folder / "keys");
  std::string report;
  // The screen is taken before SavedDocument runs editor code on the same session. Updating writes
  // screen, out and out.at4 even where a case had none, and later runs then compare them.
  if (fs::exists(folder / "screen") || update) report += Check(folder / "screen", ScreenPicture(s), update);
  if (fs::exists(folder / "out") || update) {
    const auto [text, colours] = SavedDocument(s);
    report += Check(folder / "out", text, update);
    report += Check(folder / "out.at4", colours, update);
  }
  return report;
}

// Quillbright: the program on a real terminal, the working folder as drive C: and the
// installed data folder behind it, the printers as files (or commands) of the working folder.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "app/edit_loop.h"
#include "files/rescue_pair.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_file.h"
#include "app/startup.h"
#include "platform/cp437.h"
#include "platform/host_disk.h"
#include "platform/host_printers.h"
#include "platform/system_clock.h"
#include "platform/terminal_console.h"

namespace {

// What the program says on stderr once the terminal is restored.
struct Farewell {
  std::string text;
  int status = 0;
};

// A report of the message file without its closing "Hit any key", which no key answers here.
std::string PlainReport(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (const auto hint = text.rfind(" Hit any key"); hint != std::string::npos && hint + 12 == text.size()) text.resize(hint);
  return text;
}

std::string StartUpReport(Editor& ed, const ErrorNumber& error) {
  const int16_t number = error.number;
  std::string report = "Quillbright could not start: error " + std::to_string(number);
  if (!error.where.empty()) report += " in " + error.where;
  try {
    if (const std::string record = PlainReport(ReadMessage(ed, number)); !record.empty()) report += ": " + Cp437ToUtf8(record);
  } catch (const ErrorNumber&) {
  }
  return report + "\n";
}

std::string RescueReport(Editor& ed) {
  try {
    const RescuedDocument kept = WriteRescuePair(ed);
    if (kept.name.empty()) return "";
    if (!kept.colours) return "Quillbright: the text in memory was kept as " + kept.name + ", without its colours\n";
    return "Quillbright: the document in memory was kept as " + kept.name + " and " + kept.name + ".AT4\n";
  } catch (const ErrorNumber& error) {
    return "Quillbright: the document in memory could not be kept (error " + std::to_string(error.number) + ")\n";
  }
}

Farewell Run(TerminalConsole& console) {
  HostDisk disk(std::filesystem::current_path(), QUILLBRIGHT_DATA_DIR);
  SystemClock clock;
  HostPrinters printers(disk);
  Editor ed(console, disk, clock, printers);
  printers.ReadDestinationsFrom(ed.ExtraSettings);
  std::optional<Next> entry;
  try {
    entry = StartUp(ed);
  } catch (const ErrorNumber& error) {
    return {StartUpReport(ed, error), 1};
  } catch (const ConsoleClosed&) {
    return {};
  }
  try {
    RunEditLoop(ed, *entry);
  } catch (const ConsoleClosed&) {
    return {RescueReport(ed), 0};
  }
  if (!ed.FarewellNote.empty()) return {"Quillbright: " + ed.FarewellNote + "\n", 0};
  return {};
}

}  // namespace

int main() {
  Farewell farewell;
  try {
    TerminalConsole console;
    farewell = Run(console);
  } catch (const std::exception& failure) {
    farewell = {std::string("Quillbright: ") + failure.what() + "\n", 1};
  }
  std::fputs(farewell.text.c_str(), stderr);
  return farewell.status;
}

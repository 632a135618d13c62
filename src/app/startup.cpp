#include "app/startup.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "editor/line_operations.h"
#include "files/customisation.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "editor/key_help.h"

namespace {

constexpr int PresetRecord = 91;
constexpr int FirstManualKeyTableRecord = 92;
constexpr int FirstStartTextRecord = 77, LastStartTextRecord = 87;
// The border flash counts to FlashDelay between colours; each count is this long.
constexpr auto FlashCount = std::chrono::microseconds(25);

const std::string Shades = {static_cast<char>(176), static_cast<char>(177), static_cast<char>(178),
                            static_cast<char>(219)};

void ShowBanner(Editor& ed) {
  Screen& screen = ed.screen;
  for (int row = 2; row <= 8; ++row) {
    screen.Locate(row, 10);
    for (int colour = 1; colour <= 15; ++colour) {
      screen.SetColour(colour);
      screen.Write(Shades);
    }
    screen.WriteLine(" ");
  }
  screen.SetColour(PcColour::Yellow, PcColour::Red);
  screen.Locate(5, 22);
  screen.WriteLine("Zelkor presents");
  screen.Locate(23, 56);
  screen.SetColour(PcColour::White);
  screen.Write("Proudly made in ");
  screen.SetColour(PcColour::Blinking + PcColour::LightRed, PcColour::Black);
  screen.Write(" U ");
  screen.SetColour(PcColour::Blinking + PcColour::White);
  screen.Write("S ");
  screen.SetColour(PcColour::Blinking + PcColour::LightCyan);
  screen.Write("A ");
  screen.Locate(11, 1);
}

void ReadFixedTexts(Editor& ed) {
  ed.PresetLine = ReadMessage(ed, PresetRecord);
  for (std::size_t i = 0; i < ed.ManualKeyTables.size(); ++i)
    ed.ManualKeyTables[i] = ReadMessage(ed, FirstManualKeyTableRecord + static_cast<int>(i));
  ReadKeyHelpLines(ed);
}

void ShowStartText(Editor& ed) {
  ed.screen.SetColour(PcColour::White, PcColour::Red);
  for (int record = FirstStartTextRecord; record <= LastStartTextRecord; ++record) {
    ed.screen.Locate(std::nullopt, 2);
    ed.screen.WriteLine(ReadMessage(ed, record));
  }
}

void FlashBorder(Editor& ed) {
  const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(FlashCount * ed.FlashDelay);
  for (int border = 14; border >= 1; --border) {
    ed.screen.SetColour(std::nullopt, std::nullopt, border);
    if (pause.count() > 0) ed.console.Pause(ed.screen, pause);
  }
}

// A start-up error names the file it is about, when it does not already say more.
template <typename Step>
void InFile(const char* name, Step step) {
  try {
    step();
  } catch (ErrorNumber& error) {
    if (error.where.empty()) error.where = name;
    throw;
  }
}

// Another editor holds the working folder, or may, for its lock cannot be taken: this one
// goes on without AutoSave only when the user says so (Y); any other key ends it before
// anything is written.
bool GoOnWithoutAutoSave(Editor& ed) {
  ShowMessage(ed, ed.OtherEditor ? SharedFolderRecord : UntakenLockRecord);
  const uint8_t answer = WaitKey(ed);
  if (answer == 'Y' || answer == 'y') return true;
  if (ed.OtherEditor) {
    const std::string who = *ed.OtherEditor > 0 ? " (process " + std::to_string(*ed.OtherEditor) + ")" : "";
    ed.FarewellNote = "ended at the start: another Quillbright" + who + " works in this folder";
  } else {
    ed.FarewellNote = "ended at the start: the folder's lock .qb-lock cannot be taken (" + ed.FolderLockFault + ")";
  }
  return false;
}

}  // namespace

Next StartUp(Editor& ed) {
  ed.screen.SetColour(PcColour::LightGrey, PcColour::Black, PcColour::Blue);
  ed.screen.ClearScreen();
  ShowBanner(ed);
  InFile("CUST.QZ", [&] { ReadCustomisation(ed); });
  ed.console.UsePalette(PaletteSetting(ed));  // before anything is shown
  ed.console.UseMouse(MouseSetting(ed));
  ed.console.WatchShownRows([&ed] { FollowShownRows(ed); });
  InFile("emsg", [&] {
    CheckMessageFile(ed);
    ReadFixedTexts(ed);
    ShowStartText(ed);
  });
  FlashBorder(ed);
  // The key that answers, or ends the notice, also ends the start-up screen.
  if (ed.OtherEditor || !ed.FolderLockFault.empty()) {
    if (!GoOnWithoutAutoSave(ed)) return Next::EndOfProgram;
    return NewDocument(ed, false);
  }
  if (ed.FolderReadOnly) {
    ShowMessage(ed, ReadOnlyFolderRecord);
    WaitKey(ed);
    return NewDocument(ed, false);
  }
  // Function keys have no programmed texts on this keyboard: they always deliver their codes.
  return NewDocument(ed, true);
}

#include "commands/end_program.h"

#include <chrono>

#include "files/document_pair.h"
#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "frame/editor_undo.h"

namespace {

// Above this limit AutoSave is as good as off, so typed work must be saved before leaving.
constexpr int AutoSaveOffLimit = 2000;
constexpr int FarewellBorder = PcColour::DarkGrey;
// A terminal shows the screen only while the program waits, so the farewell is held a moment.
constexpr auto FarewellShown = std::chrono::milliseconds(1000);

// Nothing took the rescue pair: said on the message row with the folders tried, and the
// typing stays where it is.
Next RefuseEndWithoutRescue(Editor& ed, const std::string& tried) {
  ed.MessageText = MessageWith(ed, NoRescueRecord, tried).substr(0, MessageLength);
  ClearMessageRow(ed);
  ed.screen.Write(ed.MessageText);
  WaitKey(ed);
  return Next::Restart;
}

}  // namespace

Next EndProgram(Editor& ed) {
  // -R writes nothing: typing can only be thrown away, which is asked in place of the question.
  const bool readOnlyTyping = ed.ReadOnly && (ed.AutoSaveCount > 0 || HasUnsavedWork(ed));
  if (readOnlyTyping) {
    ShowMessage(ed, ThrowAwayRecord);
    const uint8_t answer = WaitKey(ed);
    if (answer != 'Y' && answer != 'y') return Next::Restart;
    ed.AutoSaveCount = 0;
  }
  if (!readOnlyTyping && ed.AutoSaveLimit > AutoSaveOffLimit && ed.AutoSaveCount > 0) {
    // Said on the message row, and the key that answers it (the "y" meant for a confirmation
    // that never came) only takes the notice away.
    ShowMessage(ed, EndRefusedRecord);
    WaitKey(ed);
    return Next::Restart;
  }
  if (!readOnlyTyping && !Confirm(ed, "End: Are you sure! ")) return Next::Restart;
  // What was typed since the last save is not left behind: it goes to the AutoSave pair, as
  // an AutoSave would write it. A failure is reported and the program goes on.
  if (ed.AutoSaveCount > 0 && !ed.AutoSaveAllowed) {
    // AS is not this editor's: a rescue pair of its own keeps the text, or the program goes on.
    const RescueOutcome rescue = ed.KeepRescuePair();
    if (!rescue.kept) return RefuseEndWithoutRescue(ed, rescue.words);
    ed.FarewellNote = rescue.words;
    ed.AutoSaveCount = 0;
  } else if (ed.AutoSaveCount > 0) {
    FindLastLine(ed);
    WritePair(ed, AutoSaveName, 1, ed.LastLine, VacantSlots::Skipped);
    ed.AutoSaveCount = 0;
    ed.FarewellNote = "what you typed since the last save is in AS and AS.AT4: press F6 and load AS";
  }
  ed.screen.ClearScreen();
  ed.screen.SetColour(PcColour::Green, PcColour::Black, FarewellBorder);
  ShowMessage(ed, FarewellRecord);
  ed.screen.ClearScreen();
  for (int colour = 1; colour <= 15; ++colour) {
    ed.screen.SetColour(colour, PcColour::Black, colour);
    ed.screen.Write(ed.MessageText);
  }
  ed.console.Pause(ed.screen, FarewellShown);
  ed.screen.SetColour(ed.DefaultColour, PcColour::Black, FarewellBorder);
  ed.screen.ClearScreen();
  return Next::EndOfProgram;
}

Next SuspendProgram(Editor& ed) {
  ed.console.Suspend();
  return Next::WaitForKeys;
}

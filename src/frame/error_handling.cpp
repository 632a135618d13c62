#include "frame/error_handling.h"

#include <string>

#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

void GeneralErrorHandling(Editor& ed, int16_t number) {
  ClearMessageRow(ed);
  ed.MessageNumber = number;
  try {
    ed.MessageText = ReadMessage(ed, number);
  } catch (const ErrorNumber&) {
    // The message file itself cannot be read: the number is all there is to show.
    ed.MessageText = "Error ";
    ed.MessageText += std::to_string(number);
    ed.MessageText += ". Hit any key";
  }
  ed.screen.SetColour(PcColour::LightRed, PcColour::Black);
  ed.screen.Locate(MessageRow, 1);
  ed.screen.Write(ed.MessageText);
  ed.screen.SetColour(PcColour::LightGrey, PcColour::Black);
  WaitKey(ed);
}

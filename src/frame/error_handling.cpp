#include "frame/error_handling.h"

#include <string>

#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

// The record's text, then the detail in printable characters, cut to the length of a record.
std::string WithDetail(std::string text, std::string_view detail) {
  text.erase(text.find_last_not_of(' ') + 1);
  text += ' ';
  for (const char c : detail) text += c >= ' ' && c <= '~' ? c : '?';
  text.resize(MessageLength, ' ');
  return text;
}

}  // namespace

void GeneralErrorHandling(Editor& ed, int16_t number, std::string_view detail) {
  ClearMessageRow(ed);
  ed.MessageNumber = number;
  try {
    ed.MessageText = ReadMessage(ed, number);
  } catch (...) {
    // The message file itself cannot be read: the number is all there is to show.
    ed.MessageText = "Error ";
    ed.MessageText += std::to_string(number);
    ed.MessageText += ". Hit any key";
  }
  if (!detail.empty()) ed.MessageText = WithDetail(ed.MessageText, detail);
  ed.screen.SetColour(PcColour::LightRed, PcColour::Black);
  ed.screen.Locate(MessageRow, 1);
  ed.screen.Write(ed.MessageText);
  ed.screen.SetColour(PcColour::LightGrey, PcColour::Black);
  WaitKey(ed);
}

#include "frame/error_handling.h"

#include <string>

#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

constexpr int KeptInRecord = 120;
constexpr int BelowMessageRow = MessageRow + 1;

std::string Printable(std::string_view text) {
  std::string shown;
  for (const char c : text) shown += c >= ' ' && c <= '~' ? c : '?';
  return shown;
}

// "Job kept in LPT1.PRN." and the host's words, as much as a row holds.
std::string Aftermath(Editor& ed, const ErrorNumber& error) {
  std::string text;
  if (!error.keptIn.empty()) {
    text = MessageWith(ed, KeptInRecord, Printable(error.keptIn)) + ".";
  }
  if (!error.said.empty()) text += (text.empty() ? "" : " ") + Printable(error.said);
  text.resize(MessageLength, ' ');
  return text;
}

// The record's text, then the detail in printable characters, cut to the length of a record.
std::string WithDetail(std::string text, std::string_view detail) {
  text.erase(text.find_last_not_of(' ') + 1);
  text += ' ' + Printable(detail);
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

void GeneralErrorHandling(Editor& ed, const ErrorNumber& error) {
  if (!error.keptIn.empty() || !error.said.empty()) {
    ed.screen.SetColour(PcColour::LightRed, PcColour::Black);
    ed.screen.Locate(BelowMessageRow, 1);
    try {
      ed.screen.Write(Aftermath(ed, error));
    } catch (...) {
      // The message file cannot be read: the report below says as much.
    }
  }
  GeneralErrorHandling(ed, error.number);
}

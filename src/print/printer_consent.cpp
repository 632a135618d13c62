#include "print/printer_consent.h"

#include <string>

#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "print/command_waiting.h"
#include "print/saved_rows.h"

namespace {

constexpr int HeldBackRecord = 118, TooLongRecord = 121;
// Blanks up to this many in a row are shown as blanks.
constexpr std::size_t FewBlanks = 3;
// Rows above the message row a command may fold over; one that needs more is not run.
constexpr int MostCommandRows = 10;
constexpr int MadeVisibleColour = PcColour::Yellow;

std::size_t Length(const std::vector<ShownPart>& parts) {
  std::size_t length = 0;
  for (const ShownPart& part : parts) length += part.text.size();
  return length;
}

void WriteParts(Editor& ed, const std::vector<ShownPart>& parts) {
  for (const ShownPart& part : parts) {
    ed.screen.SetColour(part.madeVisible ? MadeVisibleColour : PcColour::Black, PcColour::Red);
    ed.screen.Write(part.text);
  }
  ed.screen.SetColour(PcColour::Black, PcColour::Red);
}

// The question, with the command on the message row after it or on the rows above; the key
// that answers it, or nothing when the command cannot be shown whole.
std::optional<uint8_t> Ask(Editor& ed, const std::string& command) {
  const std::vector<ShownPart> parts = VisibleCommand(command);
  const std::string question = TrimmedMessage(ed, PrinterCommandQuestionRecord);
  if (question.size() + 1 + Length(parts) <= Editor::BlankRow.size()) {
    ClearMessageRow(ed);
    ed.screen.Write(question + " ");
    WriteParts(ed, parts);
    return WaitKey(ed);
  }
  const int rows = static_cast<int>((Length(parts) + Screen::Cols - 1) / Screen::Cols);
  if (rows > MostCommandRows) return std::nullopt;
  SavedRows page(ed.screen, MessageRow - rows, LastEditRow);
  ed.screen.Locate(MessageRow - rows, 1);
  WriteParts(ed, parts);
  ed.screen.Write(std::string(rows * Screen::Cols - Length(parts), ' '));
  ClearMessageRow(ed);
  ed.screen.Write(question);
  const uint8_t answer = WaitKey(ed);
  page.Restore();
  return answer;
}

}  // namespace

std::vector<ShownPart> VisibleCommand(std::string_view command) {
  std::vector<ShownPart> parts;
  const auto add = [&](std::string text, bool madeVisible) {
    if (parts.empty() || parts.back().madeVisible != madeVisible) parts.push_back({"", madeVisible});
    parts.back().text += text;
  };
  for (std::size_t i = 0; i < command.size();) {
    const auto c = static_cast<unsigned char>(command[i]);
    if (c == ' ') {
      const std::size_t blanks = std::min(command.find_first_not_of(' ', i), command.size()) - i;
      if (blanks > FewBlanks) add("<" + std::to_string(blanks) + " blanks>", true);
      else add(std::string(blanks, ' '), false);
      i += blanks;
      continue;
    }
    if (c < ' ' || c == 127) add({'^', static_cast<char>(c ^ 0x40)}, true);
    else if (c == 255) add("<255>", true);  // a blank in code page 437
    else add(std::string(1, static_cast<char>(c)), false);
    ++i;
  }
  return parts;
}

std::unique_ptr<PrinterChannel> OpenPrinter(Editor& ed, int printer) {
  bool tooLong = false;
  if (const std::optional<std::string> command = ed.printers.CommandToAllow(printer)) {
    const std::optional<uint8_t> answer = Ask(ed, *command);
    tooLong = !answer;
    if (answer && (*answer == 'Y' || *answer == 'y' || *answer == 'N' || *answer == 'n'))
      ed.printers.AllowCommands(*answer == 'Y' || *answer == 'y');
    ClearMessageRow(ed);
  }
  if (const std::optional<std::string> file = ed.printers.HeldBackInto(printer); file && (tooLong || !ed.HeldBackSaid)) {
    ed.HeldBackSaid = ed.HeldBackSaid || !tooLong;  // a command too long to show is said each time
    std::string notice = MessageWith(ed, tooLong ? TooLongRecord : HeldBackRecord, *file);
    notice.resize(MessageLength, ' ');
    ed.KeptNotice = notice;
  }
  return OpenWatched(ed, printer);
}

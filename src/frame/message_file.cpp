#include "frame/message_file.h"

#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/error_number.h"

std::string ReadMessage(Editor& ed, int number) { return ed.disk.ReadRecord(MessageFileName, number, MessageLength); }

std::string PlainMessage(Editor& ed, int number) {
  constexpr std::string_view KeyHint = " Hit any key";
  try {
    if (!ed.disk.Exists(MessageFileName)) return "";
    std::string text = ReadMessage(ed, number);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.ends_with(KeyHint)) text.resize(text.size() - KeyHint.size());
    return text;
  } catch (const ErrorNumber&) {
    return "";
  }
}

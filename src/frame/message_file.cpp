/*
 * Fetches message records through ed.disk and trims them into notices, keeping no text between
 * calls. TrimmedMessage and WithCount share the helper that cuts padding blanks. CheckMessageFile
 * measures the file's length without looking at the text.
 */
#include "frame/message_file.h"

#include <string>

#include "frame/disk.h"
#include "frame/editor.h"
#include "frame/error_number.h"

std::string ReadMessage(Editor& ed, int number) { return ed.disk.ReadRecord(MessageFileName, number, MessageLength); }

namespace {

std::string WithoutTrailingBlanks(std::string text) {
  // For a record of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string TrimmedMessage(Editor& ed, int number) { return WithoutTrailingBlanks(ReadMessage(ed, number)); }

std::string MessageWith(Editor& ed, int number, const std::string& tail) {
  return TrimmedMessage(ed, number) + " " + tail;
}

std::string WithCount(std::string record, int count) {
  return WithoutTrailingBlanks(std::move(record)) + " " + std::to_string(count);
}

void CheckMessageFile(Editor& ed) {
  constexpr std::size_t Needed = std::size_t{LastMessageRecord} * MessageLength;
  const auto file = ed.disk.OpenRead(MessageFileName);
  std::string chunk(16 * 1024, '\0');
  std::size_t length = 0;
  // 326 records of 78 bytes make 25,428, so two full chunks suffice; a read of 0 bytes ends the
  // loop early.
  for (std::size_t got; length < Needed && (got = file->Read(chunk.data(), chunk.size()));) length += got;
  if (length < Needed)
    throw ErrorNumber{Errors::ReadPastEnd, std::string(MessageFileName) + " (" + std::to_string(length) +
                                               " bytes, shorter than its " + std::to_string(LastMessageRecord) +
                                               " records of " + std::to_string(MessageLength) + ")"};
}

std::string PlainMessage(Editor& ed, int number) {
  constexpr std::string_view KeyHint = " Hit any key";
  try {
    if (!ed.disk.Exists(MessageFileName)) return "";
    std::string text = ReadMessage(ed, number);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // The padding had to go first, because the hint is matched only at the very end.
    if (text.ends_with(KeyHint)) text.resize(text.size() - KeyHint.size());
    return text;
  } catch (const ErrorNumber&) {
    return "";
  }
}

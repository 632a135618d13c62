/*
 * Splits a file into lines and joins lines into a file, passing the bytes through memory in
 * chunks. On the reading side Available refills the buffer, and Ended and ReadLine look at a byte
 * only after it reports one. On the writing side the order is fixed: lines, then Finish, then the
 * commit by Close or CloseTogether, after which the writer holds no file and further calls raise
 * BadFileNumber.
 */
#include "files/line_file.h"

#include <algorithm>

#include "frame/error_number.h"

namespace {

constexpr char CarriageReturn = 13, LineFeed = 10, EndOfFile = 26;
constexpr std::size_t ChunkSize = 64 * 1024;

constexpr auto EndsLine = [](char c) { return c == CarriageReturn || c == LineFeed || c == EndOfFile; };

}  // namespace

LineReader::LineReader(Disk& disk, std::string_view name) : LineReader(disk.OpenRead(name)) {}

LineReader::LineReader(std::unique_ptr<InputFile> file) : file_(std::move(file)), buffer_(std::make_unique_for_overwrite<char[]>(ChunkSize)) {}

bool LineReader::Available() {
  if (position_ < end_) return true;
  position_ = 0;
  end_ = file_->Read(buffer_.get(), ChunkSize);
  return end_ > 0;
}

bool LineReader::Ended() {
  if (!Available()) return true;
  if (buffer_[position_] != EndOfFile) return false;
  ends_.endMark = true;
  return true;
}

std::string LineReader::ReadLine() {
  if (Ended()) throw ErrorNumber{Errors::ReadPastEnd};
  std::string line;
  ends_.lastEnded = false;
  while (Available()) {
    const char* const begin = buffer_.get() + position_;
    const char* const stop = std::find_if(begin, begin + (end_ - position_), EndsLine);
    line.append(begin, std::min(static_cast<std::size_t>(stop - begin), MaxLineBytes - line.size()));
    position_ = static_cast<std::size_t>(stop - buffer_.get());
    // No line end in this chunk: the loop fetches the next one and goes on with the same line.
    if (position_ == end_) continue;
    const char end = buffer_[position_];
    if (end == EndOfFile) break;  // left in place: the file has ended
    ++position_;
    ends_.lastEnded = true;
    // After a CR, Available may load the next chunk, so a CR LF split between two chunks still
    // counts as one line end.
    if (end == LineFeed) {
      ++ends_.lf;
    } else if (Available() && buffer_[position_] == LineFeed) {
      ++position_;
      ++ends_.crlf;
    } else {
      ++ends_.cr;
    }
    break;
  }
  return line;
}

LineWriter::LineWriter(Disk& disk, std::string_view name, WriteMode mode, LineEnding ending)
    : disk_(disk), file_(disk.OpenWrite(name, mode)), ending_(ending) {}

void LineWriter::WriteLine(std::string_view bytes) {
  if (!file_ || finished_) throw ErrorNumber{Errors::BadFileNumber};
  // Each line end waits for the next line, so that Finish can decide about the last one: "a" and
  // "b" without afterLastLine give "a", CR LF, "b".
  if (lineOpen_) pending_.append(ending_.end);
  pending_.append(bytes);
  lineOpen_ = true;
  if (pending_.size() >= ChunkSize) Flush();
}

void LineWriter::WriteBytes(std::string_view bytes) {
  if (!file_ || finished_) throw ErrorNumber{Errors::BadFileNumber};
  pending_.append(bytes);
}

void LineWriter::Finish() {
  if (!file_) throw ErrorNumber{Errors::BadFileNumber};
  // A repeated call must add no second end mark; CloseTogether relies on this for writers that
  // WritePair has already finished.
  if (finished_) return;
  if (lineOpen_ && ending_.afterLastLine) pending_.append(ending_.end);
  if (ending_.endMark) pending_ += EndOfFile;
  Flush();
  file_->Finish();
  finished_ = true;
}

void LineWriter::Close() {
  Finish();
  file_->Commit();
  file_.reset();
}

void CloseTogether(LineWriter& first, LineWriter& second) {
  // Both are finished before the commit, so a failed write in either file replaces neither.
  first.Finish();
  second.Finish();
  first.disk_.CommitTogether({first.file_.get(), second.file_.get()});
  first.file_.reset();
  second.file_.reset();
}

void LineWriter::Flush() {
  file_->Write(pending_);
  pending_.clear();
}

LinesRead ReadLines(Disk& disk, std::string_view name, std::size_t maxLines) {
  LineReader reader(disk, name);
  LinesRead read;
  while (!reader.Ended()) {
    // Tested only while a line is still waiting, so a file of exactly maxLines lines counts as
    // complete.
    if (read.lines.size() == maxLines) {
      read.complete = false;
      break;
    }
    read.lines.push_back(reader.ReadLine());
  }
  return read;
}

void WriteLines(Disk& disk, std::string_view name, const std::vector<std::string>& lines) {
  LineWriter writer(disk, name, WriteMode::Create);
  for (const std::string& line : lines) writer.WriteLine(line);
  writer.Close();
}

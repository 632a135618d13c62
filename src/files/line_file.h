// Text files as lines: a reader that splits a file into lines (CR, CR LF or LF ends a line,
// byte 26 or the physical end ends the file) and a writer that ends each line with CR LF
// and the file with one byte 26. Both work through the Disk in large chunks.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/disk.h"

// Bytes of a line that are kept; the rest of a longer line is skipped, so that a file
// without line ends is read in bounded memory. Far above any line the editor writes.
constexpr std::size_t MaxLineBytes = 4096;

class LineReader {
 public:
  // Opens the file for reading: error 53 when it does not exist.
  LineReader(Disk& disk, std::string_view name);
  explicit LineReader(std::unique_ptr<InputFile> file);

  // True at the physical end and when the next byte is 26.
  bool Ended();
  // The next line without its line end; error 62 once the file has ended.
  std::string ReadLine();

  // How the lines read so far ended: the form a text file from another program is kept in.
  struct LineEnds {
    int crlf = 0, lf = 0, cr = 0;
    bool lastEnded = false;  // the last line read had a line end (not the end of the file)
    bool endMark = false;    // the file ended at a byte 26 (known once Ended is true)
  };
  const LineEnds& Ends() const { return ends_; }

 private:
  // Whether a byte is waiting in the buffer, reading the next chunk when it is empty.
  bool Available();

  std::unique_ptr<InputFile> file_;
  // Left unset: a small file touches only the pages it is read into.
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0, end_ = 0;
  LineEnds ends_;
};

// What a writer puts between and after the lines: by default a document pair's text (CR LF
// after every line, one byte 26 at the end).
struct LineEnding {
  std::string_view end = "\r\n";
  bool afterLastLine = true;
  bool endMark = true;
};

class LineWriter {
 public:
  // Nothing reaches the named file until Close; a writer destroyed before (an error part-way)
  // leaves the old file as it was.
  LineWriter(Disk& disk, std::string_view name, WriteMode mode, LineEnding ending = {});

  void WriteLine(std::string_view bytes);
  // Bytes at the start of the file, before its first line (a byte order mark).
  void WriteBytes(std::string_view bytes);
  // Ends the file (with one byte 26 unless its ending says otherwise) and flushes it to the
  // disk; the old file is still there.
  void Finish();
  // Finishes the file if that is still to do and puts it in place of the old one.
  void Close();
  // Closes both as one change: both old files stay, or both are replaced.
  friend void CloseTogether(LineWriter& first, LineWriter& second);

 private:
  void Flush();

  Disk& disk_;
  std::unique_ptr<OutputFile> file_;
  std::string pending_;
  LineEnding ending_;
  bool lineOpen_ = false;  // a line written still waits for its line end
  bool finished_ = false;
};

// Up to maxLines lines of a file, and whether that was all of it.
struct LinesRead {
  std::vector<std::string> lines;
  bool complete = true;
};
LinesRead ReadLines(Disk& disk, std::string_view name, std::size_t maxLines);
// The lines as the file `name`, which is replaced only once all of them are written.
void WriteLines(Disk& disk, std::string_view name, const std::vector<std::string>& lines);

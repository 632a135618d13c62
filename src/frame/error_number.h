// A failure carrying the system's error number; the report of error n is message record n.
// Thrown where the failure happens, caught by the handling in force (the edit loop, the line
// repair of the page paint, or a command's own handling).
#pragma once
#include <cstdint>
#include <string>

struct ErrorNumber {
  int16_t number;
  std::string where = {};  // for a report outside the editor: the file and line at fault
  // For the report in the editor, on the row below it: the file that kept the work that could
  // not go where it was sent, and the host's own words on the failure (a printer command's
  // first line on its standard error).
  std::string keptIn = {}, said = {};
};

namespace Errors {
constexpr int16_t IllegalArgument = 5, Overflow = 6, OutOfMemory = 7, BadLineNumber = 9,
                  DivisionByZero = 11, DeviceTimeout = 24, DeviceFault = 25, OutOfPaper = 27,
                  BadFileNumber = 52, FileNotFound = 53, BadFileMode = 54, FileAlreadyOpen = 55,
                  DeviceIoError = 57, FileAlreadyExists = 58, DiskFull = 61, ReadPastEnd = 62,
                  BadRecordNumber = 63, BadFileName = 64, TooManyFiles = 67, DeviceUnavailable = 68,
                  WriteProtected = 70, DiskNotReady = 71, DiskMediaError = 72;
// The lines a command would bring in do not fit in the document; it has changed nothing.
constexpr int16_t LinesDoNotFit = 50;
// A fault of the program itself (an exception that is no numbered error) reached the edit
// loop: reported with the fault's own words, and the editor goes on.
constexpr int16_t ProgramFault = 305;
}

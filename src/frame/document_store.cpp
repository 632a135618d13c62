#include "frame/document_store.h"

#include "frame/error_number.h"

void LineSlots::OutsideTheStore() { throw ErrorNumber{Errors::BadLineNumber}; }

int FirstColourByte(const std::string& colours) {
  if (colours.empty()) throw ErrorNumber{Errors::IllegalArgument};
  return static_cast<uint8_t>(colours[0]);
}

std::string UniformColour(int code) { return std::string(1, static_cast<char>(code)); }

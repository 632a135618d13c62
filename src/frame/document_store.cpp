#include "frame/document_store.h"

#include "frame/error_number.h"

std::string& LineSlots::operator()(int n) {
  if (n < 0 || n >= SlotCount) throw ErrorNumber{Errors::BadLineNumber};
  return slots_[static_cast<std::size_t>(n)];
}

const std::string& LineSlots::operator()(int n) const {
  if (n < 0 || n >= SlotCount) throw ErrorNumber{Errors::BadLineNumber};
  return slots_[static_cast<std::size_t>(n)];
}

int FirstColourByte(const std::string& colours) {
  if (colours.empty()) throw ErrorNumber{Errors::IllegalArgument};
  return static_cast<uint8_t>(colours[0]);
}

std::string UniformColour(int code) { return std::string(1, static_cast<char>(code)); }

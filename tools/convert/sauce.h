// SAUCE, the record that ANSI art tools put at the end of a picture: its title, author and
// group, and how to draw it (columns, whether blink means a bright background). It is the
// last 128 bytes of the file, beginning "SAUCE00", after an optional comment block and
// usually a byte 26.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct Sauce {
  std::string title, author, group;  // code page 437, without their padding
  int width = 80;                    // columns of the picture
  bool iceColours = false;           // blink means a bright background
};

// The record at the end of `file`; `art` becomes what comes before it and its comment block.
std::optional<Sauce> ReadSauce(std::string_view file, std::string_view& art);

// The record of ANSI art `rows` high whose bytes before the record are `artBytes` long,
// made on `date` (CCYYMMDD).
std::string SauceRecord(const Sauce& sauce, std::size_t rows, std::size_t artBytes, std::string_view date);

// The controlling terminal on standard input and output: raw mode (every key, Ctrl-C, Ctrl-S,
// Ctrl-Q and Ctrl-Z included, arrives as bytes; no signals from keys), its size, and reads and
// writes that tell when the terminal has gone. The modes found at the start are put back when
// the Tty is destroyed.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <termios.h>

#include "platform/terminal/terminal_frame.h"

class Tty {
 public:
  // Throws std::runtime_error when standard input or output is not a terminal.
  Tty();
  ~Tty();
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;

  void EnterRawMode();
  void RestoreModes();
  const termios& OriginalModes() const { return original_; }

  int InputFd() const;
  // What is waiting (call after poll() said so): "" when nothing was read, nothing when the
  // terminal is gone (end of file or an I/O error).
  std::optional<std::string> Read();
  static constexpr std::size_t ReadSize = 4096;  // the most one Read takes
  // All the bytes in one write() where the terminal takes them; false when it is gone.
  bool Write(std::string_view bytes);
  // 25x80 when the terminal does not say.
  TerminalSize Size() const;

 private:
  termios original_{};
};

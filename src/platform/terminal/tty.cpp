/*
 * Wraps the terminal on standard input and output. The constructor saves the settings that both
 * mode switches start from, so entering and restoring can be repeated in any order.
 */
#include "platform/terminal/tty.h"

#include <cerrno>
#include <stdexcept>
#include <sys/ioctl.h>
#include <unistd.h>

Tty::Tty() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("standard input and output must be a terminal");
  if (tcgetattr(STDIN_FILENO, &original_) != 0) throw std::runtime_error("cannot read the terminal's settings");
}

Tty::~Tty() { RestoreModes(); }

void Tty::EnterRawMode() {
  termios raw = original_;
  cfmakeraw(&raw);
  // poll() says when a byte is there; then read() returns at once with what has come.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
}

void Tty::RestoreModes() { tcsetattr(STDIN_FILENO, TCSADRAIN, &original_); }

int Tty::InputFd() const { return STDIN_FILENO; }

std::optional<std::string> Tty::Read() {
  char buffer[ReadSize];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
  // An interrupted or empty read gives "", so the caller goes on; end of file (0) and other errors
  // fall through to nothing.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::string();
  return std::nullopt;
}

bool Tty::Write(std::string_view bytes) {
  // write() may take only part: of 10 bytes with 6 taken, the last 4 go round again.
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

TerminalSize Tty::Size() const {
  winsize size{};
  // A size of zero rows or columns counts as unknown, too.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return {};
  return {size.ws_row, size.ws_col};
}

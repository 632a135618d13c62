// The least a C++ program linked to the shared C++ library holds and spends at a terminal: in
// raw mode it shows and keeps each byte typed at it, and does nothing else. bench/terminal_output.py
// types its session at it, so that what the C++ runtime and the terminal's round trip alone cost
// stand beside the editors' figures.
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

int main() {
  termios original{};
  if (tcgetattr(STDIN_FILENO, &original) != 0) return 1;
  termios raw = original;
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
  std::vector<std::string> typed;
  char byte;
  while (read(STDIN_FILENO, &byte, 1) == 1 && byte != 0x11) {  // Ctrl-Q ends it
    typed.emplace_back(1, byte);
    if (write(STDOUT_FILENO, &byte, 1) != 1) break;
  }
  tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
  return 0;
}

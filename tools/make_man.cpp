// make_man: a manual page from its source in man/, with the program's version in place of
// @VERSION@ and, in place of a line @KEYS@, every row of the key table: its keys and what
// its command does. So the page cannot drift from the program.
//   ./build/make_man man/quillbright.1.in man/quillbright.1
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/key_table.h"
#include "frame/key_names.h"
#include "frame/version.h"

namespace {

// Roff would take a backslash for an escape and a leading dot or quote for a request.
std::string Roff(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\\' ? std::string("\\e") : c == '-' ? std::string("\\-") : std::string(1, c);
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// Control characters by their Ctrl- letter, other keys by their names.
std::string KeyLabel(Key key) {
  if (!key.IsExtended() && key.Char < 32 && KeyName(key).size() == 1) return std::string("Ctrl-") + static_cast<char>('@' + key.Char);
  return KeyName(key);
}

std::string KeyList() {
  std::string roff = ".PD 0\n";  // one row a line
  for (const KeyCommand& row : KeyTable()) {
    std::string keys;
    for (const Key key : row.keys) keys += (keys.empty() ? "" : ", ") + KeyLabel(key);
    roff += ".TP\n.B " + Roff(keys) + "\n" + Roff(std::string(row.name));
    roff += "\n";
  }
  return roff + ".PD\n";
}

std::string Filled(const std::string& source) {
  std::istringstream lines(source);
  std::string page;
  for (std::string line; std::getline(lines, line);) {
    if (line == "@KEYS@") {
      page += KeyList();
      continue;
    }
    for (std::size_t at; (at = line.find("@VERSION@")) != std::string::npos;) line.replace(at, 9, QUILLBRIGHT_VERSION);
    page += line + "\n";
  }
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_man SOURCE PAGE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_man: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string page = Filled({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << page;
  if (!out.flush()) {
    std::fprintf(stderr, "make_man: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

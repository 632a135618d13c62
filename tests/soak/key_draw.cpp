#include "soak/key_draw.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "app/key_table.h"

namespace {

// Names a command may be given: good ones (with a drive, an extension, no colour file, a
// personal file, the AutoSave pair) and names that must be refused. No two good names share a
// colour file unless one is the other's colour file itself, so a loaded pair is always one
// that was saved as a pair. CUST.QZ is left out: a document saved over it stops the next
// start, as it should. "list" and "cafe.txt" start as plain texts of other programs (LF,
// UTF-8; episode.cpp plants them).
constexpr std::array<std::string_view, 19> Names = {
    "NOTE", "note", "A:MEMO", "LETTER.TXT", "AS", "!PLAIN", "NOTE.AT4", "DO", "ARC", "RESCUE01",
    "B:LOST", "EMSG", "A/B", "..", "*.*", "NO NAME", "TOOLONGNAME.TXT", "list", "cafe.txt"};
// Texts and numbers for the other questions.
constexpr std::array<std::string_view, 16> Answers = {"the", "x", "Y", "n", "Hello, world", "0", "1", "-3", "21",
                                                      "80", "190", "1249", "99999", "2.5", "abc", "7"};
// Where a folder may stand in a file's place.
constexpr std::array<std::string_view, 8> FolderPlaces = {"NOTE", "NOTE.AT4", "LETTER.AT4", "AS.AT4",
                                                          "A/MEMO.AT4", "RESCUE01", "DO.AT4", "WRK"};

class Draw {
 public:
  explicit Draw(uint64_t seed) : random_(seed) {}

  std::vector<ScriptStep> Steps(std::size_t keys) {
    while (keys_ < keys) {
      if (faultLeft_ > 0 && --faultLeft_ == 0) Fault("clear");
      const int kind = Between(0, 999);
      if (kind < 380) {
        TableKey();
        if (Between(0, 1) == 0) Answer();
      } else if (kind < 710) {
        Char(Between(0, 9) == 0 ? Between(1, 255) : Between(32, 126));
      } else if (kind < 945) {
        Answer();
      } else if (kind < 960) {
        Mouse();
      } else if (kind < 990) {
        Push(Key::Extended(static_cast<uint8_t>(Between(1, 140))));  // a key with or without a meaning
      } else if (faultLeft_ == 0) {
        DiskFault();
      }
    }
    return std::move(steps_);
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename List>
  auto Pick(const List& list) {
    return list[static_cast<std::size_t>(Between(0, static_cast<int>(list.size()) - 1))];
  }

  void Push(Key key) {
    steps_.push_back({key, {}});
    ++keys_;
  }
  void Char(int c) { Push(Key::Character(static_cast<uint8_t>(c))); }
  void Text(std::string_view text) {
    for (char c : text) Char(static_cast<uint8_t>(c));
  }
  void Fault(std::string text) { steps_.push_back({std::nullopt, std::move(text)}); }
  void PushMouse(MouseEvent::Action action, MouseEvent::Button button, int row, int col) {
    steps_.push_back({std::nullopt, {}, MouseEvent{action, button, row, col}});
    ++keys_;
  }

  // Clicks anywhere (now and then off the 25x80 screen), drags on and past the page, wheels.
  void Mouse() {
    using Action = MouseEvent::Action;
    using Button = MouseEvent::Button;
    const auto row = [&] { return Between(0, 19) == 0 ? Between(1, 40) : Between(1, 25); };
    const auto col = [&] { return Between(0, 19) == 0 ? Between(1, 200) : Between(1, 80); };
    const int kind = Between(0, 9);
    if (kind < 4) {
      const Button button = Between(0, 4) == 0 ? Pick(std::array{Button::Middle, Button::Right}) : Button::Left;
      PushMouse(Action::Press, button, row(), col());
      PushMouse(Action::Release, Between(0, 1) == 0 ? button : Button::None, row(), col());
    } else if (kind < 7) {
      PushMouse(Action::Press, Button::Left, Between(1, 21), col());
      for (int n = Between(0, 30); n > 0; --n) PushMouse(Action::Drag, Button::Left, row(), col());
      if (Between(0, 3) > 0) PushMouse(Action::Release, Button::Left, row(), col());
    } else {
      const Action wheel = Between(0, 1) == 0 ? Action::WheelUp : Action::WheelDown;
      for (int n = Between(1, 10); n > 0; --n) PushMouse(wheel, Button::Left, row(), col());
    }
  }

  void TableKey() {
    const auto table = KeyTable();
    const KeyCommand& row = table[static_cast<std::size_t>(Between(0, static_cast<int>(table.size()) - 1))];
    const Key key = row.keys[static_cast<std::size_t>(Between(0, static_cast<int>(row.keys.size()) - 1))];
    if (key == Key::Extended(ScanCodes::Paste)) Fault("paste " + std::to_string(Between(0, 1 << 30)));
    Push(key);
  }

  // What a question wants: mostly a yes, so that commands get past their confirmation.
  void Answer() {
    const int kind = Between(0, 99);
    if (kind < 40) {
      Char(Between(0, 1) == 0 ? 'y' : 'Y');
    } else if (kind < 55) {
      Char(Between(0, 1) == 0 ? 'n' : 'N');
    } else if (kind < 75) {
      Text(Pick(Names));
      Char('\r');
    } else if (kind < 90) {
      Text(Pick(Answers));
      Char('\r');
    } else {
      Char(27);
    }
  }

  void DiskFault() {
    switch (Between(0, 5)) {
      case 0: {
        // Room for a few bytes, a few lines or a few pages.
        const int scale = Pick(std::array<int, 3>{16, 1024, 65536});
        Fault("full " + std::to_string(Between(0, scale)));
        break;
      }
      case 1: Fault("protect"); break;
      case 2: Fault("notready"); break;
      case 3: Fault("offline " + std::to_string(Between(0, 2))); break;
      case 4: Fault("paper " + std::to_string(Between(0, 4000))); break;
      default: Fault("folder " + std::string(Pick(FolderPlaces))); break;
    }
    faultLeft_ = Between(1, 300);
  }

  std::mt19937_64 random_;
  std::vector<ScriptStep> steps_;
  std::size_t keys_ = 0;
  int faultLeft_ = 0;  // steps until the fault is cleared
};

}  // namespace

std::vector<ScriptStep> DrawSteps(uint64_t seed, std::size_t keys) { return Draw(seed).Steps(keys); }

std::string DrawnPaste(uint64_t number) {
  std::mt19937_64 random(number);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const int kind = between(0, 19);
  const int lines = kind == 0 ? 0 : kind == 1 ? 1300 : between(1, 30);
  std::string text;
  for (int line = 0; line < lines; ++line) {
    const int length = between(0, 9) == 0 ? between(81, 200) : between(0, 40);
    for (int i = 0; i < length; ++i) {
      const int c = between(0, 29);
      text += c == 0 ? '\t' : c == 1 ? static_cast<char>(between(1, 255)) : c < 6 ? ' ' : static_cast<char>(between(33, 126));
    }
    // Lines from the random bytes are never broken inside: a line break ends each.
    std::erase(text, '\n');
    text += '\n';
  }
  if (lines == 0) text = "no line break";
  return text;
}

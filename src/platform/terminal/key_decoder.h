// Bytes from the terminal in, PC key codes out. Knows the xterm, rxvt, Linux-console and kitty
// key sequences, the keypad's application-mode codes, those terminfo gives, Esc as an Alt
// prefix, bracketed paste, UTF-8, mouse reports (events of their own, never keys) and the
// terminal's answers to the console's queries. Pure: the caller says what
// time it is, so the lone-Esc timeout is tested without sleeping. An unfinished sequence is
// kept until more bytes come or the timeout passes; an unknown one is dropped whole.
#pragma once
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/key.h"
#include "frame/mouse.h"
#include "platform/terminal/pc_keys.h"

struct KeyDecoderOptions {
  // How long after the last byte an unfinished sequence (above all a lone Esc) is given up.
  std::chrono::milliseconds escTimeout{50};
  // rxvt and the Linux console send Shift-F1..Shift-F10 as CSI 23~..34~, where xterm's
  // CSI 23~ and 24~ are F11 and F12.
  bool vtShiftedFunctionKeys = false;
  // The terminal's own key sequences (from terminfo), read where the built-in dialects know
  // no key for a sequence.
  std::vector<std::pair<std::string, Key>> terminalKeys{};
  // rxvt and the Linux console send Alt with a cursor or function key as Esc before the key's
  // sequence; elsewhere Esc followed by a sequence is the Esc key and then that key, however
  // quickly the second follows (a multiplexer passes on keys typed apart in one write).
  bool escPrefixedSequences = false;
  // mlterm sends Alt with a function key as Esc and then the key's own Alt form: there Esc
  // followed by a sequence that carries Alt is that one key.
  bool escBeforeAltSequences = false;
  // A bracketed paste whose end marker never comes ends after this long without a byte, or
  // once it has brought this many bytes (more than the largest document holds): what came is
  // the paste, anything more of it up to its end marker or the silence is dropped, and the
  // bytes after that are keys again.
  std::chrono::milliseconds pasteSilence{2000};
  std::size_t longestPaste = 4u << 20;
  // The terminal types in a charset of one byte per character (the locale's): the characters
  // of its bytes 0x80..0xFF (0 for none). Empty: it types UTF-8.
  std::vector<char32_t> singleByteCharset{};
};

struct InputEvent {
  enum class Kind {
    Key,         // a key press
    PastedKey,   // a character of a bracketed paste: never a command prefix
    Unmappable,  // broken UTF-8: beep
    Replaced,        // a typed character code page 437 lacks: `text` stands for it (nearest ASCII or "?")
    PastedReplaced,  // the same in a bracketed paste
    KittyReply,  // the terminal answered the kitty keyboard query
    ModeReply,   // DECRPM: private mode `number` is in `state` (1 set, 2 reset, 0 unknown, ...)
    CursorStyleReply,  // DECRQSS answer: the cursor style is DECSCUSR `state`
    Mouse,             // a mouse report, in `mouse`
  } kind;
  Key key{};
  int number = 0, state = 0;
  MouseEvent mouse{};
  std::string text{};
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

class KeyDecoder {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  explicit KeyDecoder(KeyDecoderOptions options = {});

  void Feed(std::string_view bytes, TimePoint now);
  // The next event, if the bytes so far make one by `now`.
  std::optional<InputEvent> Next(TimePoint now);
  // When an unfinished sequence will be given up; nothing when none is waiting.
  std::optional<TimePoint> Deadline() const;
  // Inside a bracketed paste whose end has not come yet (and not yet given up).
  bool InPaste() const { return inPaste_; }

 private:
  // Bytes taken from the front of the input (0: the sequence is unfinished), and their event.
  struct Parsed {
    std::size_t length = 0;
    std::optional<InputEvent> event;
  };

  Parsed ParseTyped(std::string_view bytes);
  Parsed ParsePasted(std::string_view bytes);
  Parsed ParseEscape(std::string_view bytes);
  Parsed ParseDcs(std::string_view bytes);
  Parsed ParseCsi(std::string_view bytes, std::size_t start, bool alt);
  Parsed ParseSs3(std::string_view bytes, std::size_t start, bool alt);
  Parsed Unfinished(std::size_t gathered, std::size_t parameterLength);
  std::optional<InputEvent> CsiEvent(std::string_view parameters, char final, bool alt);
  std::optional<Key> TildeKey(int number, Modifiers modifiers) const;
  std::optional<Key> TerminalKey(std::string_view sequence) const;
  void GiveUp();
  void EndPasteAfterSilence(TimePoint now);
  void DropPasteRest();
  void DiscardSequenceRest();
  void FollowReportStart();
  void ReleaseReportStart();

  KeyDecoderOptions options_;
  std::string pending_;
  std::deque<InputEvent> ready_;
  TimePoint lastByte_{};
  bool inPaste_ = false;
  bool pasteAfterCr_ = false;  // a paste's CR LF is one Enter
  std::size_t pasteBytes_ = 0;  // the bytes of the paste so far
  bool droppingPaste_ = false;  // past longestPaste, until the paste's end
  bool discarding_ = false;    // inside a sequence too long to be a key
  // The start of a mouse report given up at the timeout, and the bytes since that go on with
  // it (held back): its rest is dropped when it comes, never typed.
  std::string reportStart_;
  std::size_t reportGivenUp_ = 0;  // the bytes of reportStart_ that were given up
};

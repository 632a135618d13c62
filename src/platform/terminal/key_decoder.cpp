#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <vector>

#include "frame/cp437.h"
#include "platform/terminal/mouse_reports.h"

namespace {

constexpr char Esc = '\x1b';
constexpr std::string_view PasteEnd = "\x1b[201~";
constexpr std::string_view StringTerminator = "\x1b\\";
// Longer than any key sequence; a run of parameter bytes beyond it is garbage.
constexpr std::size_t LongestSequence = 48;

std::optional<InputEvent> Typed(std::optional<Key> key) {
  if (!key) return std::nullopt;
  return InputEvent{InputEvent::Kind::Key, *key};
}

InputEvent Pasted(Key key) { return {InputEvent::Kind::PastedKey, key}; }

// A mouse report that means nothing to the editor is still read whole, and gives no event.
std::optional<InputEvent> Mouse(std::optional<MouseEvent> mouse) {
  if (!mouse) return std::nullopt;
  return InputEvent{InputEvent::Kind::Mouse, {}, 0, 0, *mouse};
}

// The length of the UTF-8 sequence this byte starts; 0 when it cannot start one.
std::size_t Utf8Length(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// A UTF-8 character at the front: its length and code page 437 code, or what stands for it
// when code page 437 lacks it (its nearest ASCII form, else "?"); neither when the bytes are
// broken; length 0 while it is unfinished.
struct Utf8Char {
  std::size_t length = 0;
  std::optional<uint8_t> code;
  std::string replacement{};
};

// A character of `length` bytes: its code, or what stands for it.
Utf8Char CharacterOf(std::size_t length, char32_t c) {
  if (const auto code = UnicodeToCp437(c)) return {length, code};
  return {length, std::nullopt, std::string(NearestAscii(c).value_or("?"))};
}

Utf8Char ReadUtf8(std::string_view bytes) {
  const std::size_t length = Utf8Length(static_cast<uint8_t>(bytes[0]));
  if (length == 0) return {1, std::nullopt};
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {};
    if (!IsContinuation(bytes[i])) return {i, std::nullopt};
  }
  std::size_t at = 0;
  const std::optional<char32_t> c = NextUtf8Character(bytes.substr(0, length), at);
  if (!c) return {length, std::nullopt};
  return CharacterOf(length, *c);
}

// A character above ASCII at the front, in UTF-8 or in the terminal's charset of one byte per
// character (there never unfinished).
Utf8Char ReadCharacter(std::string_view bytes, const std::vector<char32_t>& singleByteCharset) {
  if (singleByteCharset.empty()) return ReadUtf8(bytes);
  const char32_t character = singleByteCharset[static_cast<uint8_t>(bytes[0]) - 0x80u];
  if (character == 0) return {1, std::nullopt};
  return CharacterOf(1, character);
}

InputEvent CharacterEvent(const Utf8Char& c, bool pasted) {
  if (c.code) return {pasted ? InputEvent::Kind::PastedKey : InputEvent::Kind::Key, Key::Character(*c.code)};
  if (c.replacement.empty()) return {InputEvent::Kind::Unmappable, {}};
  return {.kind = pasted ? InputEvent::Kind::PastedReplaced : InputEvent::Kind::Replaced, .text = c.replacement};
}

// Parameters "1;5" or "97:65;3" as numbers; a field's sub-parameters after ':' are ignored.
std::vector<int> Numbers(std::string_view parameters) {
  std::vector<int> numbers{0};
  bool inSubParameter = false;
  for (char c : parameters) {
    if (c == ';') {
      numbers.push_back(0);
      inSubParameter = false;
    } else if (c == ':') {
      inSubParameter = true;
    } else if (c >= '0' && c <= '9' && !inSubParameter && numbers.back() < 1'000'000) {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

int At(const std::vector<int>& numbers, std::size_t index) { return index < numbers.size() ? numbers[index] : 0; }

std::optional<NavigationKey> NavigationFinal(char final) {
  switch (final) {
    case 'A': return NavigationKey::Up;
    case 'B': return NavigationKey::Down;
    case 'C': return NavigationKey::Right;
    case 'D': return NavigationKey::Left;
    case 'H': return NavigationKey::Home;
    case 'F': return NavigationKey::End;
    default: return std::nullopt;
  }
}

// rxvt's lower-case arrow finals (Shift with CSI, Ctrl with SS3).
std::optional<NavigationKey> RxvtArrowFinal(char final) {
  if (final < 'a' || final > 'd') return std::nullopt;
  return NavigationFinal(static_cast<char>(final - 'a' + 'A'));
}

// The keypad in application mode (DECKPAM): ESC O and a final for each digit and operator.
std::optional<Key> KeypadFinalKey(char final, Modifiers modifiers) {
  if (final == 'M') return CharacterKeyCode(U'\r', modifiers);
  if (final == 'X') return CharacterKeyCode(U'=', modifiers);
  if (final < 'j' || final > 'y') return std::nullopt;
  constexpr std::string_view Characters = "*+,-./0123456789";
  return CharacterKeyCode(static_cast<char32_t>(Characters[static_cast<std::size_t>(final - 'j')]), modifiers);
}

std::optional<Key> SharedFinalKey(char final, Modifiers modifiers) {
  if (auto key = NavigationFinal(final)) return NavigationKeyCode(*key, modifiers);
  if (final >= 'P' && final <= 'S') return FunctionKeyCode(final - 'P' + 1, modifiers);
  return std::nullopt;
}

// kitty's codes for the keypad keys, which it reports apart from the main keys.
std::optional<Key> KittyFunctionalKey(int code, Modifiers modifiers) {
  constexpr int KeypadZero = 57399, KeypadBegin = 57427;
  if (code >= KeypadZero && code <= KeypadZero + 9) return CharacterKeyCode(static_cast<char32_t>('0' + code - KeypadZero), modifiers);
  constexpr std::string_view KeypadCharacters = "./*-+\r=,";
  if (code > KeypadZero + 9 && code <= KeypadZero + 17)
    return CharacterKeyCode(static_cast<char32_t>(KeypadCharacters[static_cast<std::size_t>(code - KeypadZero - 10)]), modifiers);
  constexpr NavigationKey KeypadNavigation[] = {NavigationKey::Left, NavigationKey::Right, NavigationKey::Up,
                                                NavigationKey::Down, NavigationKey::PgUp,  NavigationKey::PgDn,
                                                NavigationKey::Home, NavigationKey::End,   NavigationKey::Ins,
                                                NavigationKey::Del};
  if (code > KeypadZero + 17 && code < KeypadBegin) return NavigationKeyCode(KeypadNavigation[code - KeypadZero - 18], modifiers);
  return std::nullopt;  // F13 and up, media and lone modifier keys
}

std::optional<Key> KittyKey(int code, Modifiers modifiers) {
  constexpr int FirstFunctional = 57344;
  if (code >= FirstFunctional) return KittyFunctionalKey(code, modifiers);
  return CharacterKeyCode(static_cast<char32_t>(code), modifiers);
}

// The setting of a DECRQSS answer about the cursor: "2 q", a DECSCUSR style from 0 to 6.
std::optional<InputEvent> CursorStyleAnswer(std::string_view setting) {
  if (setting.size() != 3 || !setting.ends_with(" q") || setting[0] < '0' || setting[0] > '6') return std::nullopt;
  return InputEvent{InputEvent::Kind::CursorStyleReply, {}, 0, setting[0] - '0'};
}

}  // namespace

KeyDecoder::KeyDecoder(KeyDecoderOptions options) : options_(options) {}

void KeyDecoder::Feed(std::string_view bytes, TimePoint now) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  lastByte_ = now;
}

std::optional<KeyDecoder::TimePoint> KeyDecoder::Deadline() const {
  if (inPaste_ || droppingPaste_) return lastByte_ + (pending_.empty() ? options_.pasteSilence : options_.escTimeout);
  if (pending_.empty() && reportStart_.size() == reportGivenUp_) return std::nullopt;
  return lastByte_ + options_.escTimeout;
}

std::optional<InputEvent> KeyDecoder::Next(TimePoint now) {
  if (reportStart_.size() > reportGivenUp_ && now >= lastByte_ + options_.escTimeout) ReleaseReportStart();
  EndPasteAfterSilence(now);
  while (ready_.empty() && !pending_.empty()) {
    if (droppingPaste_) {
      DropPasteRest();
      if (droppingPaste_) break;
      continue;
    }
    if (discarding_) {
      DiscardSequenceRest();
      continue;
    }
    if (!reportStart_.empty()) {
      FollowReportStart();
      continue;
    }
    const bool pasting = inPaste_;
    const Parsed parsed = pasting ? ParsePasted(pending_) : ParseTyped(pending_);
    if (parsed.length == 0) {
      if (now < lastByte_ + options_.escTimeout) return std::nullopt;
      GiveUp();
      continue;
    }
    pending_.erase(0, parsed.length);
    if (parsed.event) ready_.push_back(*parsed.event);
    if (pasting && inPaste_ && (pasteBytes_ += parsed.length) > options_.longestPaste) {
      inPaste_ = false;
      droppingPaste_ = true;
    }
  }
  if (ready_.empty()) return std::nullopt;
  const InputEvent event = ready_.front();
  ready_.pop_front();
  return event;
}

// The timeout has passed on an unfinished sequence: a lone Esc is the Esc key, Esc O and Esc P
// are Alt-O and Alt-P (the same bytes that start an SS3 sequence and a DCS answer), anything
// else is dropped.
void KeyDecoder::GiveUp() {
  if (static_cast<uint8_t>(pending_[0]) >= 0x80) ready_.push_back({InputEvent::Kind::Unmappable, {}});
  if (!inPaste_ && MouseReportPrefix(pending_) == ReportPrefix::Unfinished) {
    reportStart_ = pending_;
    reportGivenUp_ = pending_.size();
  }
  // A paste comes all at once; one stalled half-way has lost its end marker, so it ends here.
  if (inPaste_) {
    inPaste_ = false;
    pending_.clear();
    return;
  }
  const bool doubleEsc = pending_.size() >= 2 && pending_[0] == Esc && pending_[1] == Esc;
  if (doubleEsc || pending_ == "\x1b") ready_.push_back(*Typed(Key::Character(KeyChars::Esc)));
  if (pending_ == "\x1bO" || pending_ == "\x1bP")
    ready_.push_back(*Typed(CharacterKeyCode(static_cast<char32_t>(pending_[1]), Modifiers{.alt = true})));
  if (doubleEsc) {
    pending_.erase(0, 1);  // the second Esc may still start something
    return;
  }
  pending_.clear();
}

// A paste that has lost its end marker ends once nothing has come for a while.
void KeyDecoder::EndPasteAfterSilence(TimePoint now) {
  if (!(inPaste_ || droppingPaste_) || now < lastByte_ + options_.pasteSilence) return;
  if (droppingPaste_) pending_.clear();
  inPaste_ = droppingPaste_ = false;
}

// Past the longest paste: its bytes up to its end marker go; what may begin the marker stays.
void KeyDecoder::DropPasteRest() {
  const std::size_t end = pending_.find(PasteEnd);
  if (end != std::string::npos) {
    pending_.erase(0, end + PasteEnd.size());
    droppingPaste_ = false;
    return;
  }
  std::size_t keep = std::min(pending_.size(), PasteEnd.size() - 1);
  while (keep > 0 && !PasteEnd.starts_with(std::string_view(pending_).substr(pending_.size() - keep))) --keep;
  pending_.erase(0, pending_.size() - keep);
}

void KeyDecoder::DiscardSequenceRest() {
  std::size_t i = 0;
  // '$' ends rxvt's Shift forms, as in ParseCsi.
  while (i < pending_.size() && pending_[i] >= 0x20 && pending_[i] <= 0x3F && pending_[i] != '$') ++i;
  if (i < pending_.size()) {
    discarding_ = false;
    if ((pending_[i] >= 0x40 && pending_[i] <= 0x7E) || pending_[i] == '$') ++i;  // its final byte
  }
  pending_.erase(0, i);
}

// A byte after a mouse report's given-up start: held while the two still make the start of a
// report, dropped with it once they make a whole one, and otherwise read again as it came.
void KeyDecoder::FollowReportStart() {
  reportStart_ += pending_[0];
  pending_.erase(0, 1);
  switch (MouseReportPrefix(reportStart_)) {
    case ReportPrefix::Unfinished: return;
    case ReportPrefix::Whole:
      reportStart_.clear();
      reportGivenUp_ = 0;
      return;
    case ReportPrefix::None:
      pending_.insert(pending_.begin(), reportStart_.back());
      reportStart_.pop_back();
      ReleaseReportStart();
      return;
  }
}

// The held bytes end the report start. After an Esc alone, which may have been the Esc key,
// they were typed; after more than an Esc, which no key sends and stalls, they were the rest
// of a report and are dropped.
void KeyDecoder::ReleaseReportStart() {
  if (reportGivenUp_ == 1) pending_.insert(0, reportStart_.substr(reportGivenUp_));
  reportStart_.clear();
  reportGivenUp_ = 0;
}

KeyDecoder::Parsed KeyDecoder::ParseTyped(std::string_view bytes) {
  const auto byte = static_cast<uint8_t>(bytes[0]);
  if (byte == Esc) {
    Parsed parsed = ParseEscape(bytes);
    if (parsed.length > 0 && !parsed.event && !inPaste_) parsed.event = Typed(TerminalKey(bytes.substr(0, parsed.length)));
    return parsed;
  }
  if (byte >= 0x80) {
    const Utf8Char c = ReadCharacter(bytes, options_.singleByteCharset);
    if (c.length == 0) return {};
    return {c.length, CharacterEvent(c, false)};
  }
  if (byte == '\n') return {1, Typed(Key::Character(KeyChars::Enter))};
  return {1, Typed(CharacterKeyCode(byte, {}))};
}

KeyDecoder::Parsed KeyDecoder::ParsePasted(std::string_view bytes) {
  const auto byte = static_cast<uint8_t>(bytes[0]);
  const bool afterCr = pasteAfterCr_;
  pasteAfterCr_ = byte == '\r';
  if (byte == Esc) {
    if (bytes.size() < PasteEnd.size() && PasteEnd.starts_with(bytes)) return {};
    if (bytes.starts_with(PasteEnd)) {
      inPaste_ = false;
      return {PasteEnd.size(), std::nullopt};
    }
    // Any other sequence inside a paste is dropped whole.
    return {ParseEscape(bytes).length, std::nullopt};
  }
  if (byte == '\r' || (byte == '\n' && !afterCr)) return {1, Pasted(Key::Character(KeyChars::Enter))};
  if (byte == '\t') return {1, Pasted(Key::Character(KeyChars::Tab))};
  if (byte < 0x20 || byte == 0x7F) return {1, std::nullopt};
  if (byte < 0x80) return {1, Pasted(Key::Character(byte))};
  const Utf8Char c = ReadCharacter(bytes, options_.singleByteCharset);
  if (c.length == 0) return {};
  return {c.length, CharacterEvent(c, true)};
}

KeyDecoder::Parsed KeyDecoder::ParseEscape(std::string_view bytes) {
  if (bytes.size() < 2) return {};
  const char second = bytes[1];
  if (second == '[') return ParseCsi(bytes, 2, false);
  if (second == 'O') return ParseSs3(bytes, 2, false);
  if (second == 'P') return ParseDcs(bytes);
  if (second == Esc) {
    // Esc Esc [ ... is Alt with a cursor or function key (rxvt) unless the key's sequence
    // carries its modifiers itself, and where such a sequence carries Alt it is that one key
    // (mlterm); otherwise the first Esc is the Esc key and the second starts afresh.
    if (bytes.size() < 3) return {};
    if ((options_.escPrefixedSequences || options_.escBeforeAltSequences) && (bytes[2] == '[' || bytes[2] == 'O')) {
      const bool csi = bytes[2] == '[';
      const std::size_t end = bytes.find_first_not_of("0123456789;:<=>?", 3);
      if (end == std::string_view::npos && bytes.size() < 3 + LongestSequence) return {};
      const std::string_view parameters = bytes.substr(3, end - 3);
      const bool ownModifiers = csi ? parameters.find(';') != std::string_view::npos : !parameters.empty();
      if (!ownModifiers && options_.escPrefixedSequences) return csi ? ParseCsi(bytes, 3, true) : ParseSs3(bytes, 3, true);
      const int modifier = At(Numbers(parameters), csi ? 1 : 0);
      if (ownModifiers && options_.escBeforeAltSequences && Modifiers::FromParameter(modifier).alt) return csi ? ParseCsi(bytes, 3, false) : ParseSs3(bytes, 3, false);
    }
    return {1, Typed(Key::Character(KeyChars::Esc))};
  }
  const auto byte = static_cast<uint8_t>(second);
  if (byte >= 0x80) {
    const Utf8Char c = ReadCharacter(bytes.substr(1), options_.singleByteCharset);
    if (c.length == 0) return {};
    return {1 + c.length, std::nullopt};  // Alt with a character outside ASCII has no code
  }
  if (byte < 0x20 || byte == 0x7F) return {2, std::nullopt};
  return {2, Typed(CharacterKeyCode(byte, Modifiers{.alt = true}))};
}

// ESC P 1 $ r ... ESC \ is a DECRQSS answer (ESC P 0 $ r too: xterm before patch 354 had the
// two digits the other way round); ESC P followed by anything else is Alt-P.
KeyDecoder::Parsed KeyDecoder::ParseDcs(std::string_view bytes) {
  constexpr std::size_t SettingStart = 5;
  const std::string_view head = bytes.substr(2, SettingStart - 2);
  if (head.empty()) return {};
  if ((head[0] != '0' && head[0] != '1') || !std::string_view("$r").starts_with(head.substr(1)))
    return {2, Typed(CharacterKeyCode(U'P', Modifiers{.alt = true}))};
  if (head.size() < SettingStart - 2) return {};
  // No answer is longer: one that has not ended by then is garbage, dropped so far.
  constexpr std::size_t Longest = SettingStart + LongestSequence;
  const std::size_t end = bytes.substr(0, Longest).find(StringTerminator, SettingStart);
  if (end == std::string_view::npos) return bytes.size() < Longest ? Parsed{} : Parsed{Longest, std::nullopt};
  return {end + StringTerminator.size(), CursorStyleAnswer(bytes.substr(SettingStart, end - SettingStart))};
}

KeyDecoder::Parsed KeyDecoder::ParseCsi(std::string_view bytes, std::size_t start, bool alt) {
  std::size_t i = start;
  // The Linux console's F1..F5: ESC [ [ A .. ESC [ [ E.
  if (i < bytes.size() && bytes[i] == '[') {
    if (i + 1 >= bytes.size()) return {};
    const char final = bytes[i + 1];
    std::optional<Key> key;
    if (final >= 'A' && final <= 'E') key = FunctionKeyCode(final - 'A' + 1, Modifiers{}.WithAlt(alt));
    return {i + 2, Typed(key)};
  }
  while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F) ++i;
  const std::size_t parametersEnd = i;
  // '$' ends rxvt's Shift forms, so it is read as a final byte, not an intermediate.
  while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F && bytes[i] != '$') ++i;
  if (i >= bytes.size()) return Unfinished(i, i - start);
  const char final = bytes[i];
  const bool finalIsValid = (final >= 0x40 && final <= 0x7E) || final == '$';
  // A byte that cannot end a sequence ends a broken one; it is read again on its own. Past the
  // longest key the sequence is garbage, dropped up to its end as a byte-by-byte arrival drops
  // it (DiscardSequenceRest), so the two arrivals give the same keys.
  if (!finalIsValid) {
    if (i - start > LongestSequence) return Unfinished(i, i - start);
    return {i, std::nullopt};
  }
  if (final == 'M' && i == start) {
    if (bytes.size() < i + 4) return {};
    return {i + 4, Mouse(X10MouseReport(bytes.substr(i + 1, 3)))};
  }
  // DECRPM, CSI ? mode ; state $ y: there the '$' is an intermediate.
  if (final == '$' && i == parametersEnd && i > start && bytes[start] == '?' && i - start <= LongestSequence) {
    if (i + 1 >= bytes.size()) return {};
    if (bytes[i + 1] == 'y') {
      const std::vector<int> numbers = Numbers(bytes.substr(start + 1, i - start - 1));
      return {i + 2, InputEvent{InputEvent::Kind::ModeReply, {}, numbers[0], At(numbers, 1)}};
    }
  }
  if (i != parametersEnd) return {i + 1, std::nullopt};  // intermediates: no key uses them
  // Longer than any key: garbage, dropped whole however its bytes arrived.
  if (parametersEnd - start > LongestSequence) return {i + 1, std::nullopt};
  return {i + 1, CsiEvent(bytes.substr(start, parametersEnd - start), final, alt)};
}

KeyDecoder::Parsed KeyDecoder::ParseSs3(std::string_view bytes, std::size_t start, bool alt) {
  std::size_t i = start;
  while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') ++i;
  if (i >= bytes.size()) return Unfinished(i, i - start);
  const char final = bytes[i];
  if (final < 0x40 || final > 0x7E) return {i, std::nullopt};
  if (i - start > LongestSequence) return {i + 1, std::nullopt};
  // Old xterms put the modifier parameter between ESC O and the final byte.
  const Modifiers modifiers = Modifiers::FromParameter(At(Numbers(bytes.substr(start, i - start)), 0)).WithAlt(alt);
  std::optional<Key> key = SharedFinalKey(final, modifiers);
  if (!key) key = KeypadFinalKey(final, modifiers);
  if (auto arrow = RxvtArrowFinal(final)) key = NavigationKeyCode(*arrow, Modifiers{false, alt, true});
  return {i + 1, Typed(key)};
}

// A sequence without its final byte yet; one longer than any key is garbage, dropped so far
// and then up to its end.
KeyDecoder::Parsed KeyDecoder::Unfinished(std::size_t gathered, std::size_t parameterLength) {
  if (parameterLength <= LongestSequence) return {};
  discarding_ = true;
  return {gathered, std::nullopt};
}

std::optional<InputEvent> KeyDecoder::CsiEvent(std::string_view parameters, char final, bool alt) {
  const char marker = parameters.empty() ? '\0' : parameters[0];
  if (marker == '?' && final == 'u') return InputEvent{InputEvent::Kind::KittyReply, {}};
  if (marker == '<') return Mouse(SgrMouseReport(parameters.substr(1), final));
  if (marker >= '<' && marker <= '?') return std::nullopt;  // replies and private forms
  const std::vector<int> numbers = Numbers(parameters);
  const Modifiers modifiers = Modifiers::FromParameter(At(numbers, 1)).WithAlt(alt);
  switch (final) {
    case '~':
      if (numbers[0] == 200) {
        inPaste_ = true;
        pasteAfterCr_ = false;
        pasteBytes_ = 0;
        return std::nullopt;
      }
      // xterm's modifyOtherKeys: CSI 27 ; modifiers ; code ~
      if (numbers[0] == 27) return Typed(CharacterKeyCode(static_cast<char32_t>(At(numbers, 2)), modifiers));
      return Typed(TildeKey(numbers[0], modifiers));
    case '$': return Typed(TildeKey(numbers[0], Modifiers{true, alt, false}));
    case '^': return Typed(TildeKey(numbers[0], Modifiers{false, alt, true}));
    case '@': return Typed(TildeKey(numbers[0], Modifiers{true, alt, true}));
    case 'u': return Typed(KittyKey(numbers[0], modifiers));
    case 'Z': return Typed(CharacterKeyCode(U'\t', Modifiers{true, alt, false}));
    default: break;
  }
  if (auto arrow = RxvtArrowFinal(final)) return Typed(NavigationKeyCode(*arrow, Modifiers{true, alt, false}));
  return Typed(SharedFinalKey(final, modifiers));
}

std::optional<Key> KeyDecoder::TildeKey(int number, Modifiers modifiers) const {
  switch (number) {
    case 1: case 7: return NavigationKeyCode(NavigationKey::Home, modifiers);
    case 2: return NavigationKeyCode(NavigationKey::Ins, modifiers);
    case 3: return NavigationKeyCode(NavigationKey::Del, modifiers);
    case 4: case 8: return NavigationKeyCode(NavigationKey::End, modifiers);
    case 5: return NavigationKeyCode(NavigationKey::PgUp, modifiers);
    case 6: return NavigationKeyCode(NavigationKey::PgDn, modifiers);
    default: break;
  }
  if (number >= 11 && number <= 15) return FunctionKeyCode(number - 10, modifiers);
  if (number >= 17 && number <= 21) return FunctionKeyCode(number - 11, modifiers);
  if (number == 23 || number == 24) {
    if (!options_.vtShiftedFunctionKeys) return FunctionKeyCode(number - 12, modifiers);
    modifiers.shift = true;
    return FunctionKeyCode(number - 22, modifiers);
  }
  // The VT220's F13..F20, which rxvt and the Linux console send for Shift-F3..Shift-F10.
  constexpr int ShiftedThree[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int n = 0; n < 8; ++n)
    if (ShiftedThree[n] == number) {
      modifiers.shift = true;
      return FunctionKeyCode(n + 3, modifiers);
    }
  return std::nullopt;
}

std::optional<Key> KeyDecoder::TerminalKey(std::string_view sequence) const {
  for (const auto& [bytes, key] : options_.terminalKeys)
    if (bytes == sequence) return key;
  return std::nullopt;
}

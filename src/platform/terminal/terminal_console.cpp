#include "platform/terminal/terminal_console.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <poll.h>

#include "platform/terminal/alt_key_notice.h"
#include "frame/cp437.h"
#include "platform/terminal/emergency_restore.h"
#include "platform/terminal/mouse_reports.h"
#include "platform/terminal/terminal_frame.h"

namespace {

// The pending prefix (and the Alt-key notice) is shown on the message row, black on cyan to
// tell it from messages.
constexpr int PrefixNoticeRow = 22;
constexpr uint8_t PrefixNoticeColour = 0x30;

// Refuses a terminal that cannot show the editor before anything is sent to it.
TerminalProfile UsableProfile(TerminalProfile profile) {
  if (!profile.cursorAddressing) {
    const char* term = std::getenv("TERM");
    const std::string what = term && *term ? std::string("this terminal (TERM=") + term + ") cannot place its cursor"
                                           : "TERM is not set";
    throw std::runtime_error(what + ", so the editor cannot be shown; run it in a full-screen terminal such as xterm");
  }
  return profile;
}

}  // namespace

TerminalConsole::TerminalConsole()
    : profile_(UsableProfile(ProfileFromEnvironment())),
      decoder_(DecoderOptionsFor(profile_)),
      renderer_(profile_.colours, profile_.cursorShapes, profile_.backgroundErase) {
  Enter(TerminalQueries(profile_));
}

TerminalConsole::~TerminalConsole() {
  DisarmEmergencyRestore();
  tty_.Write(LeaveString());
  tty_.RestoreModes();
}

void TerminalConsole::ShowTitle(std::string_view title) {
  if (title == title_) return;
  title_ = title;
  if (profile_.title) modeChanges_ += TitleBytes(Cp437ToUtf8(title_));
}

void TerminalConsole::UsePalette(Palette palette) {
  renderer_.UseColours(ColoursFor(profile_, palette));
}

void TerminalConsole::UseMouse(MouseChoice choice) {
  const bool on = choice == MouseChoice::On || (choice == MouseChoice::Default && profile_.mouseByDefault);
  if (on == mouse_) return;
  modeChanges_ += on ? MouseReportingOn() : MouseReportingOff();
  mouse_ = on;
  ArmRestore();
}

std::optional<Key> TerminalConsole::PollKey(const Screen& screen) {
  if (closed_) Close(*closed_);
  Flush(screen);
  Gather(SteadyClock::duration::zero());
  const std::optional<Input> input = input_.Take(false);
  if (!input) return std::nullopt;
  return std::get<Key>(*input);
}

Key TerminalConsole::WaitKey(const Screen& screen) { return std::get<Key>(WaitFor(screen, false)); }

Input TerminalConsole::WaitInput(const Screen& screen) { return WaitFor(screen, true); }

Input TerminalConsole::WaitFor(const Screen& screen, bool withMouse) {
  if (closed_) Close(*closed_);
  while (true) {
    // Keys typed ahead are taken before drawing: a paste is drawn once, at its end. Once a
    // read has taken all there was, the look for more is left to the wait after the drawing,
    // so that a key typed alone costs one wait, one read and one write.
    if (auto input = input_.Take(withMouse)) return *input;
    if (!inputDrained_) {
      Gather(SteadyClock::duration::zero());
      if (auto input = input_.Take(withMouse)) return *input;
    }
    Flush(screen);
    Gather(std::nullopt);
    if (auto input = input_.Take(withMouse)) return *input;
  }
}

void TerminalConsole::Pause(const Screen& screen, std::chrono::milliseconds length) {
  if (closed_) Close(*closed_);
  const auto end = SteadyClock::now() + length;
  Flush(screen);
  for (auto now = SteadyClock::now(); now < end; now = SteadyClock::now()) {
    Gather(end - now);
    Flush(screen);  // writes only when a resize or a prefix key changed the picture
  }
}

void TerminalConsole::Flush(const Screen& screen) {
  TerminalFrame frame = FrameOf(screen);
  if (altNoticeShown_) OverlayRow(frame, PrefixNoticeRow, AltKeyNotice, PrefixNoticeColour);
  if (prefix_.Pending()) OverlayRow(frame, PrefixNoticeRow, prefix_.Notice(), PrefixNoticeColour);
  std::string out = std::move(modeChanges_);
  modeChanges_.clear();
  out += renderer_.Render(frame, size_);
  // A large frame (a page moved, a repaint) is shown whole where the terminal can; a typed
  // key's few bytes cannot tear and go without the two modes' 16.
  constexpr std::size_t SynchronizedFrame = 256;
  if (reports_.synchronizedOutput && out.size() >= SynchronizedFrame)
    out = "\x1b[?" + std::to_string(SynchronizedOutputMode) + "h" + out + "\x1b[?" + std::to_string(SynchronizedOutputMode) + "l";
  if (bell_) out += '\a';
  bell_ = false;
  if (!out.empty() && !tty_.Write(out)) Close(ConsoleClosed::Reason::HangUp);
}

void TerminalConsole::Gather(std::optional<SteadyClock::duration> timeout) {
  if (auto deadline = decoder_.Deadline()) {
    const auto untilDeadline = std::max(SteadyClock::duration::zero(), *deadline - SteadyClock::now());
    timeout = timeout ? std::min(*timeout, untilDeadline) : untilDeadline;
  }
  // Rounded up, so that the wait never ends just short of the Esc deadline and spins.
  const int milliseconds = timeout ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*timeout).count()) : -1;
  pollfd fds[2] = {{tty_.InputFd(), POLLIN, 0}, {signals_.WakeFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, milliseconds);
  if (ready == 0 && milliseconds == 0) inputDrained_ = true;
  if (ready < 0 && errno != EINTR) Close(ConsoleClosed::Reason::HangUp);
  // A handler always writes to the pipe, so the flags need looking at only when it is readable.
  if (ready < 0 || fds[1].revents != 0) HandleSignals();
  if (ready > 0 && fds[0].revents != 0) ReadInput();
  TakeEvents();
}

void TerminalConsole::ReadInput() {
  const auto bytes = tty_.Read();
  if (!bytes) Close(ConsoleClosed::Reason::HangUp);
  inputDrained_ = bytes->size() < Tty::ReadSize;
  if (!keyCame_) modeChanges_ += OuterAltKeyRequest(profile_);
  keyCame_ = true;
  altNoticeShown_ = false;
  // Pasted letters are what they are.
  const bool pasted = decoder_.InPaste() || bytes->find("\x1b[200~") != std::string::npos;
  if (profile_.multiplexer != Multiplexer::None && !altNoticeGiven_ && !pasted && HoldsEightBitAltKey(*bytes))
    altNoticeGiven_ = altNoticeShown_ = true;
  decoder_.Feed(*bytes, SteadyClock::now());
}

void TerminalConsole::TakeEvents() {
  const auto now = SteadyClock::now();
  while (auto event = decoder_.Next(now)) {
    switch (event->kind) {
      case InputEvent::Kind::Key:
        FinishPaste();  // keys come only after a paste has ended
        TakeKey(event->key);
        break;
      case InputEvent::Kind::PastedKey:
        if (ShowsScreen(size_))
          paste_ += event->key == Key::Character(KeyChars::Enter) ? '\n' : static_cast<char>(event->key.Char);
        break;
      case InputEvent::Kind::Mouse:
        FinishPaste();
        if (mouse_ && ShowsScreen(size_)) input_.Push(event->mouse);
        break;
      case InputEvent::Kind::Replaced:
        FinishPaste();
        if (!ShowsScreen(size_)) break;
        for (char c : event->text) TakeKey(Key::Character(static_cast<uint8_t>(c)));
        ++replaced_;
        break;
      case InputEvent::Kind::PastedReplaced:
        if (!ShowsScreen(size_)) break;
        paste_ += event->text;
        ++replaced_;
        break;
      case InputEvent::Kind::Unmappable: bell_ = true; break;
      case InputEvent::Kind::KittyReply:
        reports_.kitty = true;
        if (!kittyPushed_) {
          modeChanges_ += KittyPush;
          kittyPushed_ = true;
          ArmRestore();
        }
        break;
      case InputEvent::Kind::ModeReply:
        TakeModeReport(reports_, event->number, event->state);
        ArmRestore();
        break;
      case InputEvent::Kind::CursorStyleReply:
        reports_.cursorStyle = event->state;
        ArmRestore();
        break;
    }
  }
  if (!decoder_.InPaste()) FinishPaste();
}

// While the terminal is too small to show the page, keys would edit a page nobody sees: only
// Alt-F10 and the confirmation of its question (Y) reach the editor, so that it can still be
// ended.
void TerminalConsole::TakeKey(Key key) {
  const PrefixKeys::Outcome outcome = prefix_.Take(key);
  bell_ = bell_ || outcome.beep;
  if (outcome.key && Admitted(*outcome.key)) input_.Push(*outcome.key);
}

bool TerminalConsole::Admitted(Key key) {
  const bool confirming = endAsked_;
  endAsked_ = false;
  if (ShowsScreen(size_)) return true;
  if (key == Key::Extended(ScanCodes::AltF1 + 9)) return endAsked_ = true;
  return confirming && (key == Key::Character('y') || key == Key::Character('Y'));
}

// A paste with a line break goes to the editor whole, as lines; one without is typed, unless
// it is longer than a page could show, which would make a key of every character.
void TerminalConsole::FinishPaste() {
  constexpr std::size_t LongestTypedPaste = 4096;
  if (paste_.find('\n') != std::string::npos || paste_.size() > LongestTypedPaste) {
    input_.PushPaste(std::move(paste_));
  } else {
    for (char c : paste_) input_.Push(Key::Character(static_cast<uint8_t>(c)));
  }
  paste_.clear();
}

void TerminalConsole::HandleSignals() { HandleSignals(signals_.Take()); }

void TerminalConsole::HandleSignals(const PendingSignals& signals) {
  if (signals.hangUp) Close(ConsoleClosed::Reason::HangUp);
  if (signals.terminate) Close(ConsoleClosed::Reason::Terminated);
  if (signals.stop)
    Suspend();
  else if (signals.resumed)
    Enter();
  if (signals.resized) TakeSize();
}

void TerminalConsole::Suspend() {
  tty_.Write(LeaveString());
  kittyPushed_ = titlePushed_ = false;
  tty_.RestoreModes();
  DisarmEmergencyRestore();
  TerminalSignals::StopProcess();
  Enter();
  // The continue that ended the stop is this entry already; what else came is handled.
  PendingSignals meanwhile = signals_.Take();
  meanwhile.resumed = false;
  HandleSignals(meanwhile);
}

// Into raw mode and the session's modes, at the start (with the queries, sent only once in raw
// mode, so that their answers are not echoed) and again after a stop; everything is drawn
// afresh at the next flush, since the terminal may show anything by now.
void TerminalConsole::Enter(const std::string& queries) {
  const bool push = reports_.kitty && !kittyPushed_;
  kittyPushed_ = kittyPushed_ || push;
  // A continue after a stop the console did not see (SIGSTOP) enters again over an entry that
  // was never left: the user's title is on the stack already.
  const bool pushTitle = profile_.title && !titlePushed_;
  titlePushed_ = titlePushed_ || pushTitle;
  ArmRestore();
  tty_.EnterRawMode();
  std::string bytes = queries + EnterModes(profile_, push) + (pushTitle ? PushTitle : "") + (mouse_ ? MouseReportingOn() : "");
  // After a stop the session's title is shown once more.
  if (profile_.title && !title_.empty()) bytes += TitleBytes(Cp437ToUtf8(title_));
  tty_.Write(bytes);
  TakeSize();
}

// The whole screen is drawn afresh at the next flush, for the size the terminal has now; the
// editor is told when the rows it can show have changed (not while it shows none).
void TerminalConsole::TakeSize() {
  size_ = tty_.Size();
  renderer_.Invalidate();
  if (!ShowsScreen(size_) || ::ShownRows(size_) == rowsTold_) return;
  rowsTold_ = ::ShownRows(size_);
  if (rowsWatch_) rowsWatch_();
}

void TerminalConsole::ArmRestore() { ArmEmergencyRestore(tty_.OriginalModes(), LeaveString()); }

// Mouse reporting is undone first, so that no report comes to the shell once the modes are back.
std::string TerminalConsole::LeaveString() const {
  return (mouse_ ? MouseReportingOff() : "") + LeaveModes(profile_, reports_, kittyPushed_) + (titlePushed_ ? PopTitle : "");
}

void TerminalConsole::Close(ConsoleClosed::Reason reason) {
  closed_ = reason;
  throw ConsoleClosed{reason};
}

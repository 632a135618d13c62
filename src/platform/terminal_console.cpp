#include "platform/terminal_console.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>

#include "platform/emergency_restore.h"
#include "platform/mouse_reports.h"
#include "platform/terminal_frame.h"

namespace {

// The pending prefix is shown on the message row, black on cyan to tell it from messages.
constexpr int PrefixNoticeRow = 22;
constexpr uint8_t PrefixNoticeColour = 0x30;

}  // namespace

TerminalConsole::TerminalConsole()
    : profile_(ProfileFromEnvironment()),
      decoder_(KeyDecoderOptions{profile_.escTimeout, profile_.vtShiftedFunctionKeys}),
      renderer_(profile_.colours, profile_.cursorShapes) {
  Enter(TerminalQueries(profile_));
}

TerminalConsole::~TerminalConsole() {
  DisarmEmergencyRestore();
  tty_.Write(LeaveString());
  tty_.RestoreModes();
}

void TerminalConsole::UsePalette(Palette palette) {
  renderer_.UseColours(ColoursFor(profile_, palette));
}

void TerminalConsole::UseMouse(bool on) {
  if (on == mouse_) return;
  modeChanges_ += on ? MouseReportingOn() : MouseReportingOff();
  mouse_ = on;
  ArmRestore();
}

std::optional<Key> TerminalConsole::PollKey(const Screen& screen) {
  if (closed_) Close(*closed_);
  Flush(screen);
  Gather(SteadyClock::duration::zero());
  const std::optional<Input> input = NextInput(false);
  if (!input) return std::nullopt;
  return std::get<Key>(*input);
}

Key TerminalConsole::WaitKey(const Screen& screen) { return std::get<Key>(WaitFor(screen, false)); }

Input TerminalConsole::WaitInput(const Screen& screen) { return WaitFor(screen, true); }

Input TerminalConsole::WaitFor(const Screen& screen, bool withMouse) {
  if (closed_) Close(*closed_);
  while (true) {
    // Keys typed ahead are taken before drawing: a paste is drawn once, at its end.
    Gather(SteadyClock::duration::zero());
    if (auto input = NextInput(withMouse)) return *input;
    Flush(screen);
    Gather(std::nullopt);
    if (auto input = NextInput(withMouse)) return *input;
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
  if (prefix_.Pending()) OverlayRow(frame, PrefixNoticeRow, prefix_.Notice(), PrefixNoticeColour);
  std::string out = std::move(modeChanges_);
  modeChanges_.clear();
  out += renderer_.Render(frame, size_);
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
  if (ready < 0 && errno != EINTR) Close(ConsoleClosed::Reason::HangUp);
  // A handler always writes to the pipe, so the flags need looking at only when it is readable.
  if (ready < 0 || fds[1].revents != 0) HandleSignals();
  if (ready > 0 && fds[0].revents != 0) ReadInput();
  TakeEvents();
}

void TerminalConsole::ReadInput() {
  const auto bytes = tty_.Read();
  if (!bytes) Close(ConsoleClosed::Reason::HangUp);
  decoder_.Feed(*bytes, SteadyClock::now());
}

void TerminalConsole::TakeEvents() {
  const auto now = SteadyClock::now();
  while (auto event = decoder_.Next(now)) {
    switch (event->kind) {
      case InputEvent::Kind::Key: {
        const PrefixKeys::Outcome outcome = prefix_.Take(event->key);
        bell_ = bell_ || outcome.beep;
        if (outcome.key) inputs_.push_back(*outcome.key);
        break;
      }
      case InputEvent::Kind::PastedKey: inputs_.push_back(event->key); break;
      case InputEvent::Kind::Mouse:
        if (mouse_) inputs_.push_back(event->mouse);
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
}

void TerminalConsole::HandleSignals() {
  const PendingSignals signals = signals_.Take();
  if (signals.hangUp) Close(ConsoleClosed::Reason::HangUp);
  if (signals.terminate) Close(ConsoleClosed::Reason::Terminated);
  if (signals.stop) Suspend();
  if (signals.stop || signals.resumed) Enter();
  if (signals.resized) {
    size_ = tty_.Size();
    renderer_.Invalidate();
  }
}

void TerminalConsole::Suspend() {
  tty_.Write(LeaveString());
  kittyPushed_ = false;
  tty_.RestoreModes();
  DisarmEmergencyRestore();
  TerminalSignals::StopProcess();
}

// Into raw mode and the session's modes, at the start (with the queries, sent only once in raw
// mode, so that their answers are not echoed) and again after a stop; everything is drawn
// afresh at the next flush, since the terminal may show anything by now.
void TerminalConsole::Enter(const std::string& queries) {
  const bool push = reports_.kitty && !kittyPushed_;
  kittyPushed_ = kittyPushed_ || push;
  ArmRestore();
  tty_.EnterRawMode();
  tty_.Write(queries + EnterModes(profile_, push) + (mouse_ ? MouseReportingOn() : ""));
  size_ = tty_.Size();
  renderer_.Invalidate();
}

void TerminalConsole::ArmRestore() { ArmEmergencyRestore(tty_.OriginalModes(), LeaveString()); }

// Mouse reporting is undone first, so that no report comes to the shell once the modes are back.
std::string TerminalConsole::LeaveString() const {
  return (mouse_ ? MouseReportingOff() : "") + LeaveModes(profile_, reports_, kittyPushed_);
}

std::optional<Input> TerminalConsole::NextInput(bool withMouse) {
  while (!inputs_.empty()) {
    const Input input = inputs_.front();
    inputs_.pop_front();
    if (withMouse || std::holds_alternative<Key>(input)) return input;
  }
  return std::nullopt;
}

void TerminalConsole::Close(ConsoleClosed::Reason reason) {
  closed_ = reason;
  throw ConsoleClosed{reason};
}

// The editor's Console on a real terminal: raw mode and the alternate screen for the life of
// the object, the editor's screen flushed (only what changed, in one write) before every wait
// for a key or pause, key sequences decoded to PC key codes, and the Ctrl-] prefix for keys the
// desktop keeps; mouse reports, once asked for, go to WaitInput alone. Hang-up and termination end the waits with ConsoleClosed; stops, resumes and
// resizes are handled here. Everything is put back on every way out.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "frame/console.h"
#include "frame/input_queue.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/prefix_keys.h"
#include "platform/terminal/screen_renderer.h"
#include "platform/terminal/terminal_modes.h"
#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/tty.h"

class TerminalConsole : public Console {
 public:
  // Enters raw mode and the alternate screen. Throws std::runtime_error when standard input
  // or output is not a terminal.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  std::optional<Key> PollKey(const Screen& screen) override;
  Key WaitKey(const Screen& screen) override;
  Input WaitInput(const Screen& screen) override;
  void Pause(const Screen& screen, std::chrono::milliseconds length) override;
  void Beep() override { bell_ = true; }
  void UsePalette(Palette palette) override;
  void UseMouse(MouseChoice choice) override;
  // While the terminal is too small, the rows it showed last: the page is laid out for them.
  int ShownRows() const override { return rowsTold_; }
  void WatchShownRows(std::function<void()> changed) override { rowsWatch_ = std::move(changed); }
  void ShowTitle(std::string_view title) override;
  std::string TakePaste() override { return input_.TakePaste(); }
  int TakeReplacedCharacters() override { return std::exchange(replaced_, 0); }
  void CopyToClipboard(std::string_view utf8) override { modeChanges_ += ClipboardBytes(profile_, utf8); }
  void Suspend() override;

 private:
  using SteadyClock = std::chrono::steady_clock;

  void Flush(const Screen& screen);
  // Waits up to `timeout` (or for ever) for input or a signal, then takes whatever has come.
  void Gather(std::optional<SteadyClock::duration> timeout);
  void ReadInput();
  void TakeEvents();
  void HandleSignals();
  void HandleSignals(const PendingSignals& signals);
  void Enter(const std::string& queries = "");
  void ArmRestore();
  Input WaitFor(const Screen& screen, bool withMouse);
  std::string LeaveString() const;
  void FinishPaste();
  void TakeSize();
  // A typed key through the Ctrl-] prefix, to the editor where the page shows (or it ends the program).
  void TakeKey(Key key);
  bool Admitted(Key key);
  [[noreturn]] void Close(ConsoleClosed::Reason reason);

  TerminalProfile profile_;
  Tty tty_;
  TerminalSignals signals_;
  KeyDecoder decoder_;
  PrefixKeys prefix_;
  ScreenRenderer renderer_;
  TerminalSize size_;
  int rowsTold_ = Screen::Rows;  // the shown rows as the editor last knew them
  std::function<void()> rowsWatch_;
  InputQueue input_;
  std::string paste_;  // the paste coming in
  std::string modeChanges_;  // sent ahead of the next flush's cells
  bool bell_ = false;
  int replaced_ = 0;  // characters code page 437 lacks, since TakeReplacedCharacters
  bool inputDrained_ = false;  // the last read or look found no more input waiting
  TerminalReports reports_;
  bool kittyPushed_ = false;  // the kitty keyboard flags are pushed now
  bool titlePushed_ = false;  // the user's title is on the terminal's title stack now
  bool mouse_ = false;        // the terminal reports the mouse (from UseMouse on)
  std::string title_;  // in code page 437, as the editor gives it
  // Under a multiplexer: the Alt-key notice was given, and is shown until the next input.
  bool altNoticeGiven_ = false, altNoticeShown_ = false;
  bool keyCame_ = false;  // any input yet: see OuterAltKeyRequest
  bool endAsked_ = false;  // Alt-F10 came while the page was hidden: see Admitted
  std::optional<ConsoleClosed::Reason> closed_;
};

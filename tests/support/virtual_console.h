// A console for tests. The editor runs on a thread of its own and blocks for keys as it would
// on a terminal; the test thread pushes keys by name, waits until the editor has handled them
// all and is waiting again, and then reads the screen grid and the state. Work posted by the
// test (a command called directly) runs on the editor's thread while it waits. A fuzz target
// or a benchmark instead loads a whole script and runs the editor on its own thread.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "frame/clock.h"
#include "frame/console.h"
#include "frame/input_queue.h"

class VirtualConsole : public Console {
 public:
  // The test's side.
  void Push(Key key);
  // A paste of lines: the key Paste, whose text TakePaste then gives.
  void PushPaste(std::string text);
  // Characters the terminal had to replace (code page 437 lacks them), with the next input.
  void PushReplaced(int count);
  // Keys given together arrive together, so that a command that looks at the keyboard without
  // waiting (the print job between lines) finds all of them, however the threads are timed.
  void Push(const std::vector<Key>& keys);
  void Push(MouseEvent mouse);
  void Push(const std::vector<Input>& inputs);
  void Post(std::function<void()> task);
  // Until the editor waits with nothing left to do; false when that takes too long.
  bool WaitUntilIdle(std::chrono::seconds limit = std::chrono::seconds(20));
  // From now on every wait for a key ends the run.
  void Close();
  // For a run on the calling thread: these keys in turn, then every wait ends the run; the
  // keys Paste among them paste these texts in turn.
  void Load(std::vector<Input> script, std::vector<std::string> pastes = {});
  std::size_t KeysLeft();
  int Beeps() const { return beeps_; }
  int Pauses() const { return pauses_; }
  // Called on the editor's thread at every pause, with the screen as it is shown then.
  void WhenPaused(std::function<void(const Screen&)> watch);
  Palette ChosenPalette() const { return palette_; }
  // A terminal that shows only the first `rows` rows of the screen.
  void ShowRows(int rows) { shownRows_ = rows; }
  // The terminal is resized to show `rows` rows while the editor waits: the editor is told on
  // its own thread, and this returns once it waits again.
  void ChangeShownRows(int rows);
  void WatchShownRows(std::function<void()> changed) override { rowsWatch_ = std::move(changed); }

  // The editor thread's own loop while no command runs: the posted work, until Close.
  void Serve();

  std::optional<Key> PollKey(const Screen&) override;
  Key WaitKey(const Screen&) override;
  Input WaitInput(const Screen&) override;
  // Takes no time; once the console is closed, or a loaded script is used up, it ends the run
  // as a wait for a key does.
  void Pause(const Screen& screen, std::chrono::milliseconds) override;
  void Beep() override { ++beeps_; }
  void UsePalette(Palette palette) override { palette_ = palette; }
  void UseMouse(MouseChoice choice) override { mouse_ = choice; }
  MouseChoice MouseWanted() const { return mouse_; }
  int ShownRows() const override { return shownRows_; }
  std::string TakePaste() override;
  int TakeReplacedCharacters() override;
  void CopyToClipboard(std::string_view utf8) override { clipboard_ = utf8; }
  // What the editor last put on the system clipboard.
  const std::string& Clipboard() const { return clipboard_; }
  void Suspend() override { ++suspends_; }
  int Suspends() const { return suspends_; }

 private:
  // Waits for a key (or, with wantKey false, only for work); runs posted work meanwhile.
  bool WaitFor(std::unique_lock<std::mutex>& lock, bool wantKey);
  Input WaitInput(bool withMouse);

  std::mutex mutex_;
  std::condition_variable changed_;
  InputQueue input_;  // keys and mouse reports, with the texts of the pastes
  std::function<void()> task_;
  std::function<void(const Screen&)> watch_;
  std::function<void()> rowsWatch_;
  bool closed_ = false;
  MouseChoice mouse_ = MouseChoice::Off;
  bool scripted_ = false;  // the loaded script is all there is: no key will be pushed
  bool waiting_ = false, waitingForKey_ = false;
  int beeps_ = 0, pauses_ = 0, suspends_ = 0, replaced_ = 0;
  Palette palette_ = Palette::Terminal;
  std::string clipboard_;
  int shownRows_ = Screen::Rows;
};

class FixedClock : public Clock {
 public:
  std::string TimeText() override { return "12:34:56"; }
  std::string DateText() override { return "12-22-2026"; }
};

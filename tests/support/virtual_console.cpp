/*
 * Joins a test thread and an editor thread through one mutex and one condition variable, on which
 * both sides wait; hence notify_all everywhere. Pushes and posts change the shared state and wake
 * the editor in WaitFor, which hands back control for input, runs a posted task itself, or marks
 * the editor as waiting, which is what WaitUntilIdle looks for. When the console is closed or a
 * loaded script is used up, WaitFor returns false and WaitInput turns that into ConsoleClosed.
 */
#include "support/virtual_console.h"

#include <utility>

void VirtualConsole::Push(Key key) {
  std::lock_guard lock(mutex_);
  input_.Push(key);
  changed_.notify_all();
}

void VirtualConsole::PushPaste(std::string text) {
  std::lock_guard lock(mutex_);
  input_.PushPaste(std::move(text));
  changed_.notify_all();
}

void VirtualConsole::PushReplaced(int count) {
  std::lock_guard lock(mutex_);
  replaced_ += count;
}

int VirtualConsole::TakeReplacedCharacters() {
  std::lock_guard lock(mutex_);
  return std::exchange(replaced_, 0);
}

std::string VirtualConsole::TakePaste() {
  std::lock_guard lock(mutex_);
  return input_.TakePaste();
}

void VirtualConsole::Push(const std::vector<Key>& keys) { Push(std::vector<Input>(keys.begin(), keys.end())); }

void VirtualConsole::Push(MouseEvent mouse) { Push(std::vector<Input>{mouse}); }

void VirtualConsole::Push(const std::vector<Input>& inputs) {
  std::lock_guard lock(mutex_);
  input_.Push(inputs);
  changed_.notify_all();
}

void VirtualConsole::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  // There is one slot, not a queue: a second Post before the editor has taken the first replaces
  // it.
  task_ = std::move(task);
  changed_.notify_all();
}

bool VirtualConsole::WaitUntilIdle(std::chrono::seconds limit) {
  std::unique_lock lock(mutex_);
  // The waiting flag alone is not enough: just after a Push it is still set, until the editor's
  // thread wakes, so the queue must be empty too. In Serve the editor waits for no key, and keys
  // left over do not count.
  return changed_.wait_for(lock, limit, [&] { return waiting_ && !task_ && (!waitingForKey_ || input_.Empty()); });
}

void VirtualConsole::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  changed_.notify_all();
}

void VirtualConsole::Load(std::vector<Input> script, std::vector<std::string> pastes) {
  std::lock_guard lock(mutex_);
  input_.Replace(script, pastes);
  scripted_ = true;
}

std::size_t VirtualConsole::KeysLeft() {
  std::lock_guard lock(mutex_);
  return input_.Size();
}

bool VirtualConsole::WaitFor(std::unique_lock<std::mutex>& lock, bool wantKey) {
  for (;;) {
    if (closed_) return false;
    if (wantKey && !input_.Empty()) return true;
    if (scripted_) return false;
    if (task_) {
      // The slot is emptied before the lock is released, so the task may itself Post or Push
      // without a deadlock or a lost task. Anything may have changed meanwhile, so the loop then
      // checks from the top.
      auto task = std::move(task_);
      task_ = nullptr;
      lock.unlock();
      task();
      lock.lock();
      continue;
    }
    waiting_ = true;
    waitingForKey_ = wantKey;
    changed_.notify_all();
    changed_.wait(lock, [&] { return closed_ || task_ || (wantKey && !input_.Empty()); });
    waiting_ = false;
  }
}

void VirtualConsole::Serve() {
  std::unique_lock lock(mutex_);
  WaitFor(lock, false);
}

std::optional<Key> VirtualConsole::PollKey(const Screen&) {
  std::lock_guard lock(mutex_);
  const std::optional<Input> input = input_.Take(false);
  if (!input) return std::nullopt;
  return std::get<Key>(*input);
}

Key VirtualConsole::WaitKey(const Screen&) { return std::get<Key>(WaitInput(false)); }

Input VirtualConsole::WaitInput(const Screen&) { return WaitInput(true); }

Input VirtualConsole::WaitInput(bool withMouse) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!WaitFor(lock, true)) throw ConsoleClosed{ConsoleClosed::Reason::ScriptEnded};
    if (auto input = input_.Take(withMouse)) return *input;
  }
}

void VirtualConsole::ChangeShownRows(int rows) {
  Post([this, rows] {
    if (rows == shownRows_) return;
    shownRows_ = rows;
    if (rowsWatch_) rowsWatch_();
  });
  WaitUntilIdle();
}

void VirtualConsole::WhenPaused(std::function<void(const Screen&)> watch) {
  std::lock_guard lock(mutex_);
  watch_ = std::move(watch);
}

void VirtualConsole::Pause(const Screen& screen, std::chrono::milliseconds) {
  std::function<void(const Screen&)> watch;
  {
    std::lock_guard lock(mutex_);
    // A loaded script that is used up ends the run here too: the demonstration only pauses.
    if (closed_ || (scripted_ && input_.Empty())) throw ConsoleClosed{ConsoleClosed::Reason::ScriptEnded};
    ++pauses_;
    // Copied under the lock and called after it is released, because the watch may call methods
    // that lock the same mutex.
    watch = watch_;
  }
  if (watch) watch(screen);
}

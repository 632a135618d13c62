// A console without a keyboard or a tube, for the tools that use the editor's files and
// drawing without a terminal: it shows nothing, and no key ever comes.
#pragma once
#include "frame/console.h"

class HeadlessConsole : public Console {
 public:
  std::optional<Key> PollKey(const Screen&) override { return std::nullopt; }
  Key WaitKey(const Screen&) override { throw ConsoleClosed{ConsoleClosed::Reason::ScriptEnded}; }
  void Pause(const Screen&, std::chrono::milliseconds) override {}
  void Beep() override {}
};

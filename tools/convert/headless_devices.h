// A console without a keyboard or a tube, and no printers, for the tools that use the
// editor's files and drawing without a terminal: nothing is shown, no key ever comes, and a
// printer that is asked for does not answer.
#pragma once
#include "frame/console.h"
#include "frame/error_number.h"
#include "frame/printers.h"

class HeadlessConsole : public Console {
 public:
  std::optional<Key> PollKey(const Screen&) override { return std::nullopt; }
  Key WaitKey(const Screen&) override { throw ConsoleClosed{ConsoleClosed::Reason::ScriptEnded}; }
  void Pause(const Screen&, std::chrono::milliseconds) override {}
  void Beep() override {}
};

class NoPrinters : public Printers {
 public:
  std::unique_ptr<PrinterChannel> Open(int) override { throw ErrorNumber{Errors::DeviceTimeout}; }
};

/*
 * Lets the user watch and abandon the printer command behind a channel. OpenWatched shares one
 * CommandWaiting between the callback handed to the printers, which gets the time waited so far,
 * and the channel wrapper, whose Close takes the notice down.
 */
#include "print/command_waiting.h"

#include <utility>

#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"

namespace {

constexpr int WaitingRecord = 119;

class WatchedChannel : public PrinterChannel {
 public:
  WatchedChannel(std::unique_ptr<PrinterChannel> channel, std::shared_ptr<CommandWaiting> waiting)
      : channel_(std::move(channel)), waiting_(std::move(waiting)) {}
  void Send(std::string_view bytes) override { channel_->Send(bytes); }
  void Close() override {
    // Ended is reached only when Close returns normally; an exception from it skips the call.
    channel_->Close();
    waiting_->Ended();
  }

 private:
  std::unique_ptr<PrinterChannel> channel_;
  std::shared_ptr<CommandWaiting> waiting_;
};

}  // namespace

bool CommandWaiting::KeepWaiting(std::chrono::milliseconds waited) {
  if (!messageRow_ && waited >= NoticeAfter) {
    // The row is saved before the message overwrites it, and the filled optional keeps later calls
    // from showing the notice again.
    messageRow_.emplace(ed_.screen, MessageRow, MessageRow);
    ShowMessage(ed_, WaitingRecord);
  }
  while (const std::optional<Key> key = PollKey(ed_))
    if (key->Char == 'A' || key->Char == 'a') return false;
  return true;
}

void CommandWaiting::Ended() {
  if (messageRow_) messageRow_->Restore();
  messageRow_.reset();
}

std::unique_ptr<PrinterChannel> OpenWatched(Editor& ed, int printer) {
  auto waiting = std::make_shared<CommandWaiting>(ed);
  ed.printers.PrepareJobs(ed.CurrentName, [waiting](std::chrono::milliseconds waited) { return waiting->KeepWaiting(waited); });
  return std::make_unique<WatchedChannel>(ed.printers.Open(printer), std::move(waiting));
}

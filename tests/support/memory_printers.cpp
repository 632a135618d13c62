/*
 * Collects what each printer is sent in one string per printer, so that later jobs follow earlier
 * ones. A channel writes straight into its MemoryPrinters, which must therefore outlive it, and
 * reads the fault settings at each call, so a test can change them in the middle of a job.
 */
#include "support/memory_printers.h"

#include <algorithm>
#include <stdexcept>

class MemoryChannel : public PrinterChannel {
 public:
  MemoryChannel(MemoryPrinters& printers, std::size_t index) : printers_(printers), index_(index) {}

  void Send(std::string_view bytes) override {
    std::optional<std::size_t>& left = printers_.bytesUntilFault[index_];
    // With 10 bytes left, a Send of 4 leaves 6; a Send of 8 then delivers 6, leaves 0 and raises.
    const std::size_t fits = left ? std::min(*left, bytes.size()) : bytes.size();
    printers_.streams_[index_].append(bytes.substr(0, fits));
    if (!left) return;
    *left -= fits;
    if (fits < bytes.size()) throw ErrorNumber{printers_.faultNumber};
  }

  void Close() override {
    const std::string kept = "LPT" + std::to_string(index_ + 1) + ".PRN";
    // No time really passes: for 250 ms the wait is called with 0, 100 and 200, and for 0 ms not
    // at all.
    for (std::chrono::milliseconds waited{0}; waited < printers_.commandTakes; waited += std::chrono::milliseconds(100))
      if (printers_.wait_ && !printers_.wait_(waited)) throw ErrorNumber{Errors::DeviceTimeout, {}, kept, "abandoned"};
    if (printers_.commandFailure) throw *printers_.commandFailure;
    ++printers_.closed_[index_];
  }

 private:
  MemoryPrinters& printers_;
  std::size_t index_;
};

std::size_t MemoryPrinters::Index(int printer) {
  if (printer < 1 || printer > Count) throw std::out_of_range("no printer " + std::to_string(printer));
  return static_cast<std::size_t>(printer - 1);
}

std::unique_ptr<PrinterChannel> MemoryPrinters::Open(int printer) {
  const std::size_t index = Index(printer);
  if (offLine[index]) throw ErrorNumber{Errors::DeviceTimeout};
  ++opened_[index];
  return std::make_unique<MemoryChannel>(*this, index);
}

void MemoryPrinters::Clear() {
  for (std::string& stream : streams_) stream.clear();
  opened_.fill(0);
  closed_.fill(0);
}

std::optional<std::string> MemoryPrinters::HeldBackInto(int printer) {
  // Only the latest answer counts.
  if (!commandToAllow || (!answers.empty() && answers.back())) return std::nullopt;
  return "LPT" + std::to_string(printer) + ".PRN";
}

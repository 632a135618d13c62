// Bytes from a terminal: the input is cut into reads, each after a pause, and goes through
// the key decoder with those time stamps and then through the Ctrl-] prefix scheme, as the
// terminal console takes them; the keys and mouse reports that come out drive an editor.
// Besides not crashing, the decoder must give up every unfinished sequence once its deadline
// has passed, and must decode the stream the same whether it comes in one read or one byte at
// a time; the prefix notice must fit the message row.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/prefix_keys.h"
#include "support/fuzz_editor.h"
#include "support/require.h"

namespace {

using Time = KeyDecoder::TimePoint;
constexpr std::size_t MostKeys = 200;  // keeps one run of the editor short

struct Read {
  std::chrono::milliseconds pause;
  std::string bytes;
};

void Drain(KeyDecoder& decoder, Time now, std::vector<InputEvent>& events) {
  while (const auto event = decoder.Next(now)) events.push_back(*event);
  const auto deadline = decoder.Deadline();
  Require(!deadline || now < *deadline, "an unfinished sequence outlives its deadline");
}

// The events of the whole stream at one instant, fed at once or a byte at a time.
std::vector<InputEvent> DecodeAtOnce(const std::string& stream, KeyDecoderOptions options, bool byteByByte) {
  KeyDecoder decoder(options);
  const Time now{};
  std::vector<InputEvent> events;
  if (byteByByte) {
    for (const char& byte : stream) {
      decoder.Feed(std::string_view(&byte, 1), now);
      Drain(decoder, now, events);
    }
  } else {
    decoder.Feed(stream, now);
    Drain(decoder, now, events);
  }
  Drain(decoder, now + options.escTimeout, events);
  return events;
}

// The keys and mouse reports the editor gets from the reads, through the decoder and the
// prefix scheme.
std::vector<Input> DecodeReads(const std::vector<Read>& reads, KeyDecoderOptions options) {
  KeyDecoder decoder(options);
  PrefixKeys prefix;
  Time now{};
  std::vector<InputEvent> events;
  for (const Read& read : reads) {
    now += read.pause;
    Drain(decoder, now, events);
    decoder.Feed(read.bytes, now);
    Drain(decoder, now, events);
  }
  Drain(decoder, now + options.escTimeout, events);
  std::vector<Input> keys;
  for (const InputEvent& event : events) {
    if (event.kind == InputEvent::Kind::PastedKey) keys.push_back(event.key);
    if (event.kind == InputEvent::Kind::Mouse) keys.push_back(event.mouse);
    if (event.kind != InputEvent::Kind::Key) continue;
    const PrefixKeys::Outcome outcome = prefix.Take(event.key);
    Require(!(outcome.beep && outcome.key), "a refused prefix code still gives a key");
    Require(prefix.Pending() ? prefix.Notice().size() <= 79 : prefix.Notice().empty(), "prefix notice off the row");
    if (outcome.key) keys.push_back(*outcome.key);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  KeyDecoderOptions options;
  options.vtShiftedFunctionKeys = input.ConsumeBool();
  std::vector<Read> reads;
  std::string stream;
  while (input.remaining_bytes() > 0) {
    const auto pause = std::chrono::milliseconds(input.ConsumeIntegralInRange(0, 80));
    reads.push_back({pause, input.ConsumeRandomLengthString(64)});
    stream += reads.back().bytes;
  }

  Require(DecodeAtOnce(stream, options, false) == DecodeAtOnce(stream, options, true),
          "a stream cut into bytes decodes differently");
  std::vector<Input> keys = DecodeReads(reads, options);
  if (keys.size() > MostKeys) keys.resize(MostKeys);

  Scratch().Empty();
  keys.insert(keys.begin(), Key::Character(KeyChars::Enter));  // closes the start-up screen
  Editors().Run(std::move(keys));
  return 0;
}

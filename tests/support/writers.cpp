#include "support/writers.h"

#include "files/rescue_pair.h"

namespace {

constexpr std::string_view Document = R"("The quick brown fox" Enter "jumps over the dog")";

}  // namespace

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"F8", {}, Document, R"(F8 "yNOTE" Enter)", {"NOTE", "NOTE.AT4"}},
      {"AutoSave", {{8, "30"}}, R"("The quick brown fox jumps over")", R"(" ")", {"AS", "AS.AT4"}},
      {"Alt-F10", {}, Document, R"(Alt-F10 "y")", {"AS", "AS.AT4"}},
      {"rescue pair", {}, Document, "", {"RESCUE01", "RESCUE01.AT4"}, [](Editor& ed) { WriteRescuePair(ed); }, true, true},
  };
  return writers;
}

std::string OldContents(const std::string& hostName) {
  return hostName.ends_with(".AT4") ? "k\r\nm\r\n\x1a" : "old text\r\nof old\r\n\x1a";
}

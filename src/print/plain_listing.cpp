#include "print/plain_listing.h"

#include <memory>
#include <string>
#include <string_view>

#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/printers.h"
#include "print/printer_consent.h"

namespace {

// The listing's channel breaks a line longer than this with a CR LF of its own.
constexpr std::size_t ListingWidth = 132;

class ListingChannel {
 public:
  explicit ListingChannel(Editor& ed) : channel_(OpenPrinter(ed, 1)) {}

  // The text and CR LF.
  void SendLine(std::string_view text) {
    std::string bytes;
    for (; text.size() > ListingWidth; text.remove_prefix(ListingWidth)) bytes.append(text.substr(0, ListingWidth)).append("\r\n");
    bytes.append(text).append("\r\n");
    channel_->Send(bytes);
  }
  void Close() { channel_->Close(); }

 private:
  std::unique_ptr<PrinterChannel> channel_;
};

}  // namespace

Next PlainListing(Editor& ed) {
  ed.PrintTitle = " ";
  ListingChannel listing(ed);
  int16_t count = 0;  // lines counted on the current page
  bool doubleSpacing = false;
  for (int i = ed.BlockStart; i <= ed.BlockEnd; ++i) {
    std::string line(ed.TextLines(i));
    const bool pageBreak = line.find("$P") != std::string::npos || line == "~P";
    count = CheckedInt16(count + 1);
    if (pageBreak) count = CheckedInt16(count + ed.PageSize);
    if (line == "~DOUBLESPACE") doubleSpacing = true;
    if (line.starts_with("~TITLE=")) {
      ed.PrintTitle = line.size() > 8 ? line.substr(8) : std::string();  // the character after "=" is skipped
      count = CheckedInt16(ed.PageSize + 2);  // the page ends here, even an empty one
    } else {
      if (line == "~SINGLESPACE") doubleSpacing = false;
      if (line.starts_with('~')) {
        line = " ";  // a directive prints as one blank line that is not counted
        --count;
      }
      listing.SendLine(line);
      if (doubleSpacing) {
        listing.SendLine(" ");
        count = CheckedInt16(count + 1);
      }
    }
    if (count > ed.PageSize) {
      listing.SendLine("\f");
      count = 0;
      listing.SendLine(ed.PrintTitle);
      listing.SendLine(" ");
    }
  }
  ed.BlockStart = ed.BlockEnd = 0;
  listing.Close();
  return Next::Restart;
}

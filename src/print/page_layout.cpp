#include "print/page_layout.h"

#include <string>
#include <string_view>

#include "files/number_text.h"
#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "print/print_pass.h"

namespace {

constexpr int PrintedInches = 8;       // the width titles are centred in
constexpr int FooterIndent = 27;       // before FooterShift
constexpr std::string_view PageEnd = "\r\f";

// A run of blanks; a negative count (a title wider than the page, a footer shifted too far
// left) is error 5.
std::string Blanks(int count) {
  if (count < 0) throw ErrorNumber{Errors::IllegalArgument};
  return std::string(static_cast<std::size_t>(count), ' ');
}

void NextPageNumber(PassState& pass) {
  pass.PageNumber = CheckedInt16(pass.PageNumber + pass.PageIncrement);
  pass.PageLines = 0;
}

void PageHeader(PrintPass& job) {
  PassState& pass = job.pass;
  std::string& title = job.ed.PrintTitle;
  title.erase(0, title.find_first_not_of(' '));
  std::string line = title;
  if (title.size() >= 2) {
    if (pass.TitlePitch == 0) pass.TitlePitch = pass.CurrentPitch;
    const int width = PrintedInches * pass.TitlePitch;
    line = Blanks(CheckedInt16((width - static_cast<long>(title.size())) / 2 + pass.TitleShift)) + title;
  }
  std::string bytes = "\r";
  bytes.append(pass.TitleColourCode).append(line).append("\r").append(line).append("\n\n\n");
  bytes.append(pass.CurrentColourCode).append(pass.CurrentPitchCode);
  job.SendToPrinters(bytes);
}

}  // namespace

void PageBreak(PrintPass& job) {
  PassState& pass = job.pass;
  if (!pass.FirstHeaderDone) {
    pass.FirstHeaderDone = true;  // nothing comes before the first header of a copy pass
  } else if (job.ed.PrintTitle.starts_with('-')) {
    job.SendToPrinters(PageEnd);  // pages without footers and headers
    NextPageNumber(pass);
    return;
  } else {
    PageFooter(job);
  }
  PageHeader(job);
}

void PageFooter(PrintPass& job) {
  PassState& pass = job.pass;
  if (pass.SectionLabel.starts_with('-')) {
    job.SendToPrinters(PageEnd);
    NextPageNumber(pass);
    return;
  }
  std::string feeds;
  for (int line = pass.PageLines; line <= CheckedInt16(job.ed.PageSize + 1); ++line) feeds += "\n\r";
  job.SendToPrinters(feeds);
  NextPageNumber(pass);
  std::string footer = Blanks(CheckedInt16(FooterIndent + pass.FooterShift));
  std::string number = ScreenNumber(pass.PageNumber);
  number.pop_back();  // the rule follows the digits at once
  footer.append(" ___ ").append(pass.SectionLabel).append(number).append("___").append(PageEnd);
  job.SendToPrinters(footer);
}

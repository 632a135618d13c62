// qbprint [--paper NAME] FILE|- OUT.pdf|-: what the colour dot-matrix printer would print from
// a printer stream (LPT1.PRN, or a job piped from the editor), as a vector PDF to look at or
// print on the system's paper (or the one named); "-" as OUT writes it to standard output, for
// `lp` and the like.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/version.h"
#include "preview/pdf_renderer.h"
#include "preview/printer_stream.h"
#include "preview/system_paper.h"

namespace {

constexpr const char* Usage =
    "usage: qbprint [--paper NAME] FILE|- OUT.pdf|-   (qbprint --help says more)\n"
    "       qbprint --help | --version\n";

// Repeats the usage lines because --help prints this text alone, so a changed option has to be
// edited in both strings.
constexpr const char* Help = R"(usage: qbprint [--paper NAME] FILE|- OUT.pdf|-
       qbprint --help | --version

Renders a Quillbright printer stream (what the colour print and the plain listing send to
LPT1:, LPT2: or LPT3:, kept in LPT1.PRN .. LPT3.PRN) as the colour dot-matrix printer would
print it, into a vector PDF. FILE "-" reads standard input, OUT "-" writes the PDF to
standard output. Each run writes OUT.pdf anew.

The paper: each sheet the printer feeds becomes a page of the system's paper, as libpaper
gives it (PAPERSIZE, else /etc/papersize; paperconfig -p a4 sets it), or of --paper NAME:
a4 (A4), letter (US Letter) or another paper that libpaper knows. The sheet's 66 lines of 80
columns are placed inside the edges that printers print on (a quarter inch at the sides, half
an inch at the top and the bottom), scaled down where the paper needs it and the same on every
page, so that plain lp prints every line and column without fit-to-page.

The printer, as the preview draws it:
  sheet     continuous forms of 11 inches, 66 lines of 1/6 inch (6 lines per inch); the head
            starts a quarter inch from the left edge on an 8-inch carriage
  CR        back to the left margin; the next characters print over the same line
  LF        one line (1/6 inch) down, back to the left margin; past line 66 onto the next sheet
  FF        the sheet goes out (blank or not) and the next begins at its top line
  BEL       ignored
  pitch     ESC DC2 10 cpi, ESC ":" 12 cpi, SI or ESC SI condensed (17.14 cpi, from 12 cpi 20),
            DC2 back to 10 cpi not condensed, ESC "W" 1 / ESC "W" 0 double width on / off;
            so the pitch keywords print at 5, 6, 8.57, 10, 12 and 17.14 cpi
  colours   ESC "y" red, ESC "m" green, ESC "c" blue, ESC "b" black (the ribbon's bands)
  overprint a character struck twice in place, in the same ink, is drawn bold; a "_" struck
            over a character is drawn as a rule under it
  glyphs    code page 437 in DejaVu Sans Mono (Debian: fonts-dejavu-core), stretched to the pitch

Every other byte is skipped and counted in a warning on standard error, as are characters that
would fall beyond the carriage's right end.

Exit status: 0 done (warnings or not), 1 FILE cannot be read or OUT.pdf cannot be written,
2 wrong usage.

To preview every print job of the editor, put a line "LPT1=|qbprint - out.pdf" after line 35
of CUST.QZ: each job is then piped to qbprint and out.pdf shows the latest. To print every
job on the system's printer instead, the line
  LPT1=|qbprint - - | lp -t "$QUILLBRIGHT_DOCUMENT"
hands each PDF to lp, titled with the document's name (the editor gives each job's command
the name in QUILLBRIGHT_DOCUMENT).
)";

// Appends to bytes in pieces of up to 64 KiB. fread returns 0 at the end and on an error alike,
// and ferror tells the two apart; after an error, bytes keeps what had arrived.
bool ReadAll(std::FILE* file, std::string& bytes) {
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  return !std::ferror(file);
}

// The stream, or an explanation on stderr and nothing.
bool ReadStream(const std::string& name, std::string& bytes) {
  if (name == "-") {
    if (ReadAll(stdin, bytes)) return true;
    std::fprintf(stderr, "qbprint: cannot read standard input: %s\n", std::strerror(errno));
    return false;
  }
  std::FILE* file = std::fopen(name.c_str(), "rb");
  // The && keeps ReadAll from being called without an open file, so a false result stands for a
  // failed open or a failed read.
  const bool read = file && ReadAll(file, bytes);
  // Saved before fclose, which may change errno and so spoil the reason printed below.
  const int error = errno;
  if (file) std::fclose(file);
  if (!read) std::fprintf(stderr, "qbprint: cannot read %s: %s\n", name.c_str(), std::strerror(error));
  return read;
}

// Reports without changing the exit status, and on standard error because the PDF itself may be
// going to standard output.
void Warn(const PrintedStream& printed) {
  if (printed.unknownBytes > 0)
    std::fprintf(stderr, "qbprint: warning: skipped %ld byte%s that the printer does not understand\n",
                 printed.unknownBytes, printed.unknownBytes == 1 ? "" : "s");
  if (printed.pastCarriage > 0)
    std::fprintf(stderr, "qbprint: warning: %ld character%s beyond the right end of the 8-inch carriage not printed\n",
                 printed.pastCarriage, printed.pastCarriage == 1 ? "" : "s");
  // Blanks, carriage returns and colour changes create no sheet, so a stream of only those lands
  // here. A single form feed does create one, and its blank page brings no warning.
  if (printed.sheets.empty()) std::fprintf(stderr, "qbprint: warning: the stream prints nothing; the PDF is one blank page\n");
  if (const auto standIn = FontStandIn())
    std::fprintf(stderr, "qbprint: warning: DejaVu Sans Mono is not installed (fonts-dejavu-core); drawn in %s\n",
                 standIn->c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Recognised only as the sole argument; next to others, --help is an unknown option and ends in
  // the usage message with status 2.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(Help, stdout);
    return 0;
  }
  if (argc == 2 && (std::string_view(argv[1]) == "--version" || std::string_view(argv[1]) == "-V")) {
    std::fputs("qbprint (Quillbright) " QUILLBRIGHT_VERSION "\nFree software under the MIT licence: no warranty.\n", stdout);
    return 0;
  }
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::optional<Paper> paper;
  // Looked for only in first place. Further on, isOption catches --paper and the usage message
  // follows.
  if (!arguments.empty() && (arguments[0] == "--paper" || arguments[0].starts_with("--paper="))) {
    const bool joined = arguments[0].starts_with("--paper=");
    // A lone "--paper" has to be stopped before arguments[1] is read below.
    if (!joined && arguments.size() < 2) {
      std::fputs(Usage, stderr);
      return 2;
    }
    // 8 is the length of "--paper=", so "--paper=a4" leaves "a4".
    const std::string_view name = joined ? arguments[0].substr(8) : arguments[1];
    paper = PaperNamed(name);
    if (!paper) {
      // Printed by length, because a string_view does not promise a closing null.
      std::fprintf(stderr, "qbprint: no paper is called %.*s (a4, letter, or another that libpaper knows)\n",
                   static_cast<int>(name.size()), name.data());
      return 2;
    }
    // Drops one argument for "--paper=a4" and two for "--paper a4", so FILE and OUT stand at 0 and
    // 1 in both cases.
    arguments.erase(arguments.begin(), arguments.begin() + (joined ? 1 : 2));
  }
  // "-" stands for standard input or output; any other argument beginning with "-" is an
  // option it lacks.
  const auto isOption = [](std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; };
  // An empty OUT counts as wrong usage, while an empty FILE passes and fails at fopen with status
  // 1.
  if (arguments.size() != 2 || isOption(arguments[0]) || isOption(arguments[1]) || arguments[1].empty()) {
    std::fputs(Usage, stderr);
    return 2;
  }
  // The system's setting is consulted only without --paper, so an unknown name there brings no
  // warning once a paper was chosen.
  if (!paper) {
    // Stays empty unless the system named a paper that libpaper does not know; SystemPaper returns
    // a usable paper either way.
    std::string unknown;
    paper = SystemPaper(&unknown);
    if (!unknown.empty())
      std::fprintf(stderr, "qbprint: warning: the system's paper %s is unknown; printed on %s\n", unknown.c_str(),
                   paper->name.c_str());
  }
  std::string bytes;
  // Reading comes before any drawing, so when it fails OUT is untouched and no font has been
  // looked up that would need releasing.
  if (!ReadStream(std::string(arguments[0]), bytes)) return 1;
  const PrintedStream printed = InterpretPrinterStream(bytes);
  Warn(printed);
  int status = 0;
  // The failure is kept as a status instead of returned at once, so that the release below still
  // runs.
  try {
    WritePreviewPdf(printed, std::string(arguments[1]), *paper);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "qbprint: %s\n", failure.what());
    status = 1;
  }
  ReleaseFontCaches();
  return status;
}

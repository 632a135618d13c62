// qbconvert: a document pair to HTML, ANSI, plain text or a PNG of the editor's first page,
// and a UTF-8 text file to a document pair. The pair is read as the editor's F6 reads it.
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/ansi_art_writer.h"
#include "convert/ansi_writer.h"
#include "convert/coloured_lines.h"
#include "convert/headless_devices.h"
#include "convert/html_writer.h"
#include "convert/plain_text.h"
#include "convert/png_writer.h"
#include "convert/ansi_import.h"
#include "convert/text_import.h"
#include "editor/key_help.h"
#include "editor/page_display.h"
#include "files/document_pair.h"
#include "files/load_document.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_file.h"
#include "frame/version.h"
#include "frame/cp437.h"
#include "platform/disk/data_folder.h"
#include "platform/disk/host_disk.h"
#include "platform/clock/system_clock.h"
#include "preview/pdf_renderer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: qbconvert NAME --to html|ansi|text|png [--cp437] [-o FILE] [--force]\n"
    "       qbconvert FILE --from text|ansi --to pair NAME [--force]\n"
    "       qbconvert --help | --version\n";

// Starts with a blank line because Parse prints Usage directly before it. Limits such as 31997
// lines are written out here as text, so a change to them in the code has to be made here too.
constexpr const char* Help =
    "\n"
    "Converts a Quillbright document pair (the text file NAME and its colour file, the part\n"
    "of NAME before the first dot followed by .AT4) to a format of today, or a text file to\n"
    "a document pair.\n"
    "\n"
    "  --to html    one HTML page: the sixteen colours and blinking as CSS\n"
    "  --to ansi    text with ANSI colours, for less -R or cat on a terminal\n"
    "  --to ansi --cp437\n"
    "               ANSI art for art viewers and editors: code page 437, CR LF, bright as\n"
    "               bold, full blocks as backgrounds, no padding, a SAUCE record\n"
    "  --to text    plain UTF-8 text without colours\n"
    "  --to png     a picture of the first page as the editor shows it (80x25 cells)\n"
    "  -o FILE      write to FILE instead of standard output\n"
    "  --from text --to pair NAME\n"
    "               a UTF-8 text file as the pair NAME in the default colour: lines longer\n"
    "               than 80 characters are wrapped at a blank, typographic quotes, dashes\n"
    "               and ellipses become ' \" - ..., other characters without a glyph in\n"
    "               code page 437 become \"?\"; each is counted on standard error\n"
    "  --from ansi --to pair NAME\n"
    "               ANSI art (code page 437 or UTF-8) as the pair NAME, drawn on 80 columns\n"
    "               as a terminal draws it: the 16 colours, bright and blink, every glyph,\n"
    "               cursor moves; blanks on a background become full blocks of its colour;\n"
    "               a SAUCE record is read (its title and author are shown); what the pair\n"
    "               cannot hold is counted on standard error\n"
    "  --force      replace files that exist (otherwise nothing is overwritten)\n"
    "\n"
    "NAME is a short name (up to 8 characters, a dot and 3 more), optionally after a folder.\n"
    "A document is read as the editor loads it: at most 31997 lines of 80 characters.\n"
    "The data folder (for the key reminders of the picture) is QUILLBRIGHT_DATA, else\n"
    "../share/quillbright beside this program. With SOURCE_DATE_EPOCH set, the picture's\n"
    "status row shows that moment (UTC) rather than the time of the conversion.\n";

// The whole text file of an import is read at once, up to this size.
constexpr std::uintmax_t MaxImportBytes = 16 * 1024 * 1024;

// A failure that ends the program with a message on stderr and an exit status.
struct Stop {
  // Printed by main exactly as it stands, so whoever throws a Stop supplies the "qbconvert: "
  // prefix and the final newline.
  std::string message;
  // 1 for a failed conversion, 2 for wrong usage, 0 for --help and --version, which also leave
  // through a Stop.
  int status = 1;
};

[[noreturn]] void BadUsage(const std::string& problem) { throw Stop{"qbconvert: " + problem + "\n" + Usage, 2}; }

struct Options {
  std::vector<std::string> names;
  // With "pair" as the default source an export needs no --from. The target starts empty so that
  // Parse can tell that --to was not given.
  std::string from = "pair", to;
  // Left unset it means standard output, as "-" does; Deliver treats the two alike.
  std::optional<std::string> output;
  bool force = false;
  bool cp437 = false;  // ANSI for the art tools rather than for terminals
};

// Takes options and names in any order first and checks how they combine afterwards. --help and
// --version end the loop where they stand: "--help --bogus" prints the help, while "--bogus
// --help" reports the unknown option.
Options Parse(const std::vector<std::string_view>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Takes the next argument whatever it looks like, so "-o -" gives "-" as the file. Advancing i
    // here keeps the loop from reading the value again as a name or an option.
    const auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) BadUsage(std::string(arg) + " needs a value");
      return std::string(args[++i]);
    };
    if (arg == "--help") throw Stop{std::string(Usage) + Help, 0};
    if (arg == "--version") throw Stop{"qbconvert (Quillbright) " QUILLBRIGHT_VERSION "\n", 0};
    if (arg == "--to") options.to = value();
    else if (arg == "--from") options.from = value();
    else if (arg == "-o") options.output = value();
    else if (arg == "--force") options.force = true;
    else if (arg == "--cp437") options.cp437 = true;
    else if (arg.starts_with("-") && arg != "-") BadUsage("unknown option " + std::string(arg));
    else options.names.emplace_back(arg);
  }
  if (options.to.empty()) BadUsage("--to is missing");
  const bool import = options.to == "pair";
  // The default source "pair" fails here for an import, so --to pair demands an explicit --from.
  // The other way round, "--from text --to html" fails because an export accepts only "pair" as
  // its source.
  if (import ? options.from != "text" && options.from != "ansi" : options.from != "pair")
    BadUsage(import ? "--to pair needs --from text or --from ansi" : "--from " + options.from + " converts only --to pair");
  if (!import && options.to != "html" && options.to != "ansi" && options.to != "text" && options.to != "png")
    BadUsage("unknown format " + options.to + " (html, ansi, text, png or pair)");
  // An import takes two names in a fixed order, names[0] being the file read and names[1] the pair
  // written; an export takes only names[0].
  if (options.names.size() != (import ? 2u : 1u)) BadUsage(import ? "give the text FILE and the pair NAME" : "give one NAME");
  if (import && options.output) BadUsage("-o does not go with --to pair: the pair is NAME");
  // Tests the target, not the source, so "--from ansi --to pair --cp437" is refused as well.
  if (options.cp437 && options.to != "ansi") BadUsage("--cp437 goes only with --to ansi");
  return options;
}

// The folder of a document argument and its short name in that folder.
std::pair<fs::path, std::string> SplitName(const std::string& argument) {
  const fs::path path(argument);
  // A bare name has no parent path and is taken from the current folder: "A.TXT" gives "." and
  // "A.TXT", "docs/A.TXT" gives "docs" and "A.TXT".
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return {folder, path.filename().string()};
}

// An editor without a terminal, on a host folder with a data folder behind it.
struct HostEditor {
  // Members are built in the order they are declared, not in the order written here. Editor's
  // constructor receives the four devices, so ed has to stay below them all.
  HostEditor(const fs::path& folder, const fs::path& data) : disk(folder, data), ed(console, disk, clock, printers) {}
  HeadlessConsole console;
  SystemClock clock{SourceDateEpoch()};  // the time on the picture's status row
  NoPrinters printers;
  HostDisk disk;
  Editor ed;
};

// The report of a numbered error, in the words of the data folder's message file when there is one.
Stop Failure(const std::string& what, int16_t number) {
  // A separate editor on the data folder fetches the wording, so the report does not depend on the
  // document's folder or on the state of the editor that failed. With no text for the number, the
  // report ends after the number. The Stop is returned, not thrown: callers write "throw
  // Failure(...)".
  HostEditor messages(DataFolder(), DataFolder());
  std::string report = "qbconvert: " + what + ": error " + std::to_string(number);
  if (const std::string text = PlainMessage(messages.ed, number); !text.empty()) report += ": " + Cp437ToUtf8(text);
  return {report + "\n", 1};
}

// The bytes are complete before this is called, so a conversion that fails neither creates nor
// empties the output file.
void Deliver(const Options& options, const std::string& bytes) {
  if (!options.output || *options.output == "-") {
    // Applies to "-o -" as well as to no -o at all, but only when standard output is a terminal; a
    // pipe or a redirected file gets the picture.
    if (options.to == "png" && isatty(STDOUT_FILENO)) throw Stop{"qbconvert: a PNG is no use on a terminal; give -o FILE\n", 2};
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    if (std::fflush(stdout) != 0) throw Stop{"qbconvert: cannot write to standard output\n", 1};
    return;
  }
  const fs::path path(*options.output);
  // Has to come before the stream is opened, since opening with trunc empties an existing file at
  // once.
  if (!options.force && fs::exists(path)) throw Stop{"qbconvert: " + path.string() + " exists; --force replaces it\n", 1};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One test covers three steps: a failed open leaves the stream in a failed state that write and
  // flush do not clear, and the flush brings out errors on bytes still buffered.
  if (!out.flush()) throw Stop{"qbconvert: cannot write " + path.string() + "\n", 1};
}

// The art's SAUCE record is dated as the picture's status row is: SOURCE_DATE_EPOCH, else now.
std::string AnsiArtFor(const std::vector<ColouredLine>& lines, const std::string& name) {
  // Taken as UTC below, so the same SOURCE_DATE_EPOCH gives the same record in every time zone: 0
  // becomes "19700101". The eight digits and the closing null fit the 16 bytes of date.
  const std::time_t now = SourceDateEpoch().value_or(std::time(nullptr));
  std::tm utc{};
  gmtime_r(&now, &utc);
  char date[16];
  std::strftime(date, sizeof date, "%Y%m%d", &utc);
  const AnsiArt art = AnsiArtOf(lines, name, date);
  // The loss is only a warning, and it goes to standard error because standard output may be
  // carrying the art itself.
  if (art.replaced > 0)
    std::fprintf(stderr, "qbconvert: warning: %d glyphs that ANSI takes for controls (\u25CB \u25D9 \u266A \u2192 \u2190) written as \"?\"\n",
                 art.replaced);
  return art.bytes;
}

// Loads the document once for all formats, then branches on the target. Only the picture goes on
// past the early returns, to the message file, the font and the drawing of the page.
std::string Converted(const Options& options) {
  const auto [folder, name] = SplitName(options.names[0]);
  HostEditor host(folder, DataFolder());
  Editor& ed = host.ed;
  // Comes before the load so that the store already has its full capacity when the lines arrive.
  SizeStore(ed, MaxCapacity);
  try {
    // An ErrorNumber is turned into a Stop on the spot, because main has no handler of its own for
    // it and the document's name is known here.
    LoadNamedDocument(ed, name);
  } catch (const ErrorNumber& error) {
    throw Failure(options.names[0], error.number);
  }
  // Lines left out or cut do not stop the conversion: the output holds what was loaded and the
  // exit status stays 0.
  if (const Editor::LoadLoss& loss = ed.LastLoadLoss; loss.leftOut > 0 || loss.cut > 0)
    std::fprintf(stderr, "qbconvert: warning: as the editor loads it, %d lines of %s are left out and %d cut to 80 characters\n",
                 loss.leftOut, name.c_str(), loss.cut);
  if (options.to == "html") return HtmlOf(ColouredLines(ed), name);
  if (options.to == "ansi" && options.cp437) return AnsiArtFor(ColouredLines(ed), name);
  if (options.to == "ansi") return AnsiOf(ColouredLines(ed));
  if (options.to == "text") return PlainTextOf(ColouredLines(ed));
  // Asked before anything is drawn, because Failure takes its wording from the data folder's
  // message file and could give little more than a number without it.
  if (!host.disk.Exists(MessageFileName))
    throw Stop{"qbconvert: the message file emsg is neither beside " + name + " nor in the data folder (QUILLBRIGHT_DATA)\n", 1};
  if (const auto standIn = FontStandIn())
    std::fprintf(stderr, "qbconvert: warning: DejaVu Sans Mono is not installed (fonts-dejavu-core); drawn in %s\n",
                 standIn->c_str());
  try {
    // PngOf takes the screen as these two calls leave it, so both have to finish before the return
    // below.
    ReadKeyHelpLines(ed);
    ReturnToEditing(ed);
  } catch (const ErrorNumber& error) {
    throw Failure("drawing the page", error.number);
  }
  return PngOf(ed.screen.Shown());
}

std::string ReadTextFile(const fs::path& path) {
  // With the error_code form a missing file becomes a Stop carrying the system's reason rather
  // than a filesystem exception.
  std::error_code failed;
  const std::uintmax_t size = fs::file_size(path, failed);
  if (failed) throw Stop{"qbconvert: cannot read " + path.string() + ": " + failed.message() + "\n", 1};
  // Checked before the contents are read, so an oversized file never fills memory. The limit
  // itself is allowed: 16777216 bytes pass, one more does not.
  if (size > MaxImportBytes) throw Stop{"qbconvert: " + path.string() + " is larger than 16 MiB\n", 1};
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw Stop{"qbconvert: cannot read " + path.string() + "\n", 1};
  return text;
}

// The pair NAME of an import, written only over nothing unless forced.
void WritePair(const Options& options, const std::vector<std::string>& lines, const std::vector<std::string>& colours) {
  const auto [folder, name] = SplitName(options.names[1]);
  // Given an empty data path, unlike the editor in Converted: the check and the writing concern
  // the target folder.
  HostEditor host(folder, fs::path());
  try {
    // Either file is enough to refuse, and both are looked for before either is written, so a
    // refusal leaves the folder as it was. The Stop passes the ErrorNumber handler below and
    // reaches main.
    if (!options.force && (host.disk.Exists(name) || host.disk.Exists(ColourFileName(name))))
      throw Stop{"qbconvert: " + name + " or " + ColourFileName(name) + " exists in " + folder.string() +
                     "; --force replaces them\n", 1};
    // Import passes no colours for plain text, and the whole pair then gets the editor's default
    // colour. An ANSI import that yields no colours takes the same branch.
    if (colours.empty())
      WriteImportedPair(host.disk, name, lines, host.ed.DefaultColourCode);
    else
      WriteImportedPair(host.disk, name, lines, colours);
  } catch (const ErrorNumber& error) {
    throw Failure(options.names[1], error.number);
  }
  // Too many lines is a warning, not a failure. With the limit of 31997 that the help states, a
  // file of 32000 lines is written whole and the editor leaves out the last 3. The cast lets the
  // limit be compared with the unsigned size.
  const std::size_t loadable = static_cast<std::size_t>(MaxCapacity - 3);
  if (lines.size() > loadable)
    std::fprintf(stderr, "qbconvert: warning: %zu lines; the editor loads the first %zu\n", lines.size(), loadable);
}

// The SAUCE record's title and author, and the settings it draws the art with.
void ReportSauce(const Sauce& sauce) {
  // SAUCE text is in code page 437 and is converted for the terminal. Title and author are shown
  // even when empty, the group only when there is one.
  std::string report = "qbconvert: SAUCE: title \"" + Cp437ToUtf8(sauce.title) + "\", author \"" + Cp437ToUtf8(sauce.author) + "\"";
  if (!sauce.group.empty()) report += ", group \"" + Cp437ToUtf8(sauce.group) + "\"";
  report += ", " + std::to_string(sauce.width) + " columns";
  if (sauce.iceColours) report += ", iCE colours (blink is a bright background)";
  std::fprintf(stderr, "%s\n", report.c_str());
}

// "1 character", "2 characters".
std::string Counted(std::size_t count, const std::string& thing) {
  // Only 1 is singular, so 0 would give "0 characters". The noun is given in the singular and must
  // form its plural with a plain "s".
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// The pair is written before anything is reported, so a refused or failed write prints no account
// of losses for a pair that does not exist.
void ImportAnsiArt(const Options& options) {
  const ImportedAnsi imported = ImportAnsi(ReadTextFile(options.names[0]));
  WritePair(options, imported.lines, imported.colours);
  if (imported.sauce) ReportSauce(*imported.sauce);
  // Kept apart from the losses below because the colour survives, only in another form.
  if (imported.blocks > 0)
    std::fprintf(stderr, "qbconvert: warning: %s on a coloured background made full blocks of that colour\n",
                 Counted(imported.blocks, "blank").c_str());
  // Gathers the losses that occurred so that they make one line: 3 backgrounds and 1 character too
  // far right give "not kept: the background colour of 3 characters, 1 character past column 80".
  std::vector<std::string> lost;
  if (imported.backgrounds > 0) lost.push_back("the background colour of " + Counted(imported.backgrounds, "character"));
  if (imported.pastColumn80 > 0) lost.push_back(Counted(imported.pastColumn80, "character") + " past column 80");
  if (imported.pastTheEdge > 0) lost.push_back("cursor moves " + Counted(imported.pastTheEdge, "cell") + " past the edge");
  if (imported.replaced > 0)
    lost.push_back(Counted(imported.replaced, "character") + " without a code page 437 glyph (made \"?\")");
  if (imported.otherSequences > 0) lost.push_back(Counted(imported.otherSequences, "other escape sequence"));
  // Also guards the next line, which reads lost[0].
  if (lost.empty()) return;
  std::string warning = "qbconvert: warning: not kept: " + lost[0];
  for (std::size_t i = 1; i < lost.size(); ++i) warning += ", " + lost[i];
  std::fprintf(stderr, "%s\n", warning.c_str());
}

void Import(const Options& options) {
  if (options.from == "ansi") return ImportAnsiArt(options);
  const ImportedText imported = ImportText(ReadTextFile(options.names[0]));
  WritePair(options, imported.lines, {});
  // Both counts share one message, so either may appear as 0 when only the other occurred.
  if (imported.wrappedLines > 0 || imported.replacedCharacters > 0)
    std::fprintf(stderr, "qbconvert: warning: %d lines longer than 80 characters wrapped, %d characters without a code page 437 glyph made \"?\"\n",
                 imported.wrappedLines, imported.replacedCharacters);
  if (imported.plainPunctuation > 0)
    std::fprintf(stderr, "qbconvert: warning: %d typographic quotes, dashes and ellipses given their plain ASCII forms\n",
                 imported.plainPunctuation);
}

}  // namespace

// Every outcome, help and errors included, passes through the same end, so the font caches are
// released whatever happened. Converted runs to its end before Deliver starts.
int main(int argc, char** argv) {
  int status = 0;
  try {
    const Options options = Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.to == "pair") Import(options);
    else Deliver(options, Converted(options));
  } catch (const Stop& stop) {
    // Help and version text goes to standard output, where it can be piped to a pager; every other
    // Stop goes to standard error.
    std::fputs(stop.message.c_str(), stop.status == 0 ? stdout : stderr);
    status = stop.status;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "qbconvert: %s\n", failure.what());
    status = 1;
  }
  // Stands after the try block because the editor and everything drawn are destroyed by then, as
  // the release requires.
  ReleaseFontCaches();
  return status;
}

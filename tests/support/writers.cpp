/*
 * Builds the table of writing commands as data: starting files, settings, key scripts and the
 * names of the files to look at afterwards. The starting files and OldContents come from the same
 * function, so a test can tell an untouched file from a replaced one by comparing the two. Names
 * in the table are turned into names on the disk by HostName, once the process id is known.
 */
#include "support/writers.h"

#include "files/rescue_pair.h"
#include "frame/short_name.h"
#include "platform/disk/commit_journal.h"

namespace {

constexpr std::string_view Document = R"("The quick brown fox" Enter "jumps over the dog")";
// Three lines, the first two marked as a block, the cursor on the second.
constexpr std::string_view Block = R"("first line" Enter "second line" Enter "third line" Ctrl-PgUp F1 Down F2)";

// Pair("DO") gives two files, "DO" with the old text and "DO.AT4" with the old colour letters.
std::map<std::string, std::string> Pair(const std::string& name) {
  return {{name, OldContents(name)}, {name + ".AT4", OldContents(name + ".AT4")}};
}

}  // namespace

const std::vector<Writer>& Writers() {
  // Built once, at the first call, and shared by reference after that. A row names only the fields
  // that differ from the defaults in Writer, in the order they are declared there. The rescue pair
  // has no write keys, since its write is the afterKeys call.
  static const std::vector<Writer> writers = {
      {.name = "F8", .document = Document, .write = R"(F8 "yNOTE" Enter "y")", .files = {"NOTE", "NOTE.AT4"}},
      {.name = "F8 of a plain text", .given = {{"list", OldContents("list")}}, .document = R"(F6 "ylist" Enter "new words")",
       .write = R"(F8 "y" Enter)", .files = {"list"}},
      {.name = "AutoSave", .settings = {{8, "30"}}, .document = R"("The quick brown fox jumps over")",
       .write = R"(" ")", .files = {"AS", "AS.AT4"}, .keysType = true},
      {.name = "Alt-F10", .document = Document, .write = R"(Alt-F10 "y")", .files = {"AS", "AS.AT4"}},
      {.name = "rescue pair", .document = Document, .files = {"RESCUE01", "RESCUE01.AT4"},
       .afterKeys = [](Editor& ed) { WriteRescuePair(ed); }, .makesNewFiles = true, .textAloneOnFailure = true},
      {.name = "personal file", .given = Pair("DO"), .document = Document, .write = R"(Ctrl-F1 "y")",
       .files = {"AS", "AS.AT4"}},
      {.name = "archive", .document = Block, .write = R"(Ctrl-F7 "y")", .files = {"ARC", "ARC.AT4"}},
      {.name = "clipboard copy", .document = Block, .write = R"(Shift-F9 "y")", .files = {WorkFileName("SAV"), WorkFileName("SAV.AT4")},
       .makesNewFiles = true},
      {.name = "clipboard move", .document = Block, .write = R"(Down Shift-F8 "y")", .files = {WorkFileName("SAV"), WorkFileName("SAV.AT4")},
       .makesNewFiles = true},
      {.name = "merge", .given = Pair("PART"), .document = R"("first line" Enter "second line" Ctrl-PgUp)",
       .write = R"(Alt-F4 "yPART" Enter)", .files = {WorkFileName("WRK"), WorkFileName("WRK.AT4")}, .makesNewFiles = true},
      {.name = "reformat", .document = Block, .write = R"(Shift-F7 "y")", .files = {WorkFileName("WRK"), WorkFileName("WRKO"), WorkFileName("WRKOO")},
       .makesNewFiles = true, .together = false},
      {.name = "Alt-W", .settings = {{20, "5"}}, .document = R"(Alt-R "An edited record")", .write = "Alt-W",
       .files = {"EMSG"}, .makesNewFiles = true},
  };
  return writers;
}

std::string OldContents(const std::string& hostName) {
  // Both contents have two lines and end with byte 26, so the pair matches: "k" belongs to "old
  // text" and "m" to "of old".
  return hostName.ends_with(".AT4") ? "k\r\nm\r\n\x1a" : "old text\r\nof old\r\n\x1a";
}

std::string HostName(const std::string& file, long pid) {
  // A name that is not a work file's comes back unchanged, whatever the process id.
  const std::optional<std::string> work = WorkFileShortName(file);
  return work ? WorkFileHostName(*work, pid) : file;
}

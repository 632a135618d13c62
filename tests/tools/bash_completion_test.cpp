// The bash completion of the three programs, loaded into bash as bash-completion loads it: the
// options of each, the formats of qbconvert, and file names everywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

const std::string Script = std::string(QUILLBRIGHT_SOURCE_DIR) + "/packaging/bash-completion";

// Does by hand what bash does at the Tab key: sets the words, calls the completion function and
// reads COMPREPLY. That skips the lookup of the function by program name, so the registration is
// checked separately at the end.
TEST(BashCompletion, CompletesEachProgramsOptionsAndFiles) {
  if (RunCommand("command -v bash").status != 0) GTEST_SKIP() << "bash is not installed";
  const TemporaryFolder folder("quillbright-completion");
  std::ofstream(folder / "LETTER.TXT");
  std::ofstream(folder / "LETTER.AT4");
  struct Case {
    std::string line;  // the words typed so far; the last is the one completed
    std::string offered;
  };
  const Case cases[] = {
      {"quillbright --re", "--read-only"},
      {"quillbright -", "-R --read-only -h --help -V --version --"},
      {"quillbright LETTER.T", "LETTER.TXT"},
      {"quillbright -R LE", "LETTER.AT4 LETTER.TXT"},
      {"qbconvert LETTER.TXT --to h", "html"},
      {"qbconvert notes.md --from t", "text"},
      {"qbconvert art.ans --from a", "ansi"},
      {"qbconvert LETTER.TXT --f", "--from --force"},
      {"qbconvert ART --to ansi --c", "--cp437"},
      {"qbprint --v", "--version"},
      {"qbprint --paper l", "letter"},
      {"qbprint LETTER.T", "LETTER.TXT"},
  };
  for (const Case& c : cases) {
    const std::string program = c.line.substr(0, c.line.find(' '));
    // For "qbconvert LETTER.TXT --to h" there are four words, COMP_CWORD is 3 (counted from 0) and
    // _qbconvert is called. Status 9 means the script could not be loaded; otherwise the status is
    // that of the last command in the pipe.
    const std::string script = "source " + Quoted(Script) + " || exit 9; COMP_WORDS=(" + c.line + "); " +
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _" + program +
                               "; printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '";
    const CommandRun run = RunCommand("cd " + Quoted(folder.Path().string()) + " && bash -c " + Quoted(script));
    ASSERT_EQ(run.status, 0) << c.line << ": " << run.err;
    // The expected words go unquoted through the same sort, so the order in which they are offered
    // does not matter.
    EXPECT_EQ(run.out, RunCommand("printf '%s\\n' " + c.offered + " | sort | tr '\\n' ' '").out) << c.line;
  }
  const CommandRun registered = RunCommand("bash -c " + Quoted("source " + Quoted(Script) + " && complete -p"));
  // The space and the line end around the name make the match exact.
  for (const char* program : {"quillbright", "qbconvert", "qbprint"})
    EXPECT_NE(registered.out.find(std::string("-F _") + program + " " + program + "\n"), std::string::npos) << program;
}

}  // namespace

// tools/install-prerequisites against stand-ins for dpkg-query, id, apt-get and sudo on a PATH
// of their own: which packages it asks for, and how it gets the rights to install them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the real script under /bin/sh with PATH cut down to one temporary folder, so its calls to
// dpkg-query, id, apt-get and sudo reach small shell stubs. Two files in that folder carry the
// state: "installed" is what the dpkg-query stub answers from, and "log" collects the apt-get and
// sudo calls. A test fills the first with Installed, calls Run, then checks exit status, error
// text and Log. Package lists come from the script's own --list through PackagesExcept.
const fs::path Script = fs::path(QUILLBRIGHT_SOURCE_DIR) / "tools/install-prerequisites";
const std::string Required[] = {"cmake",        "g++",           "make",          "pkg-config", "libgtest-dev",
                                "libgmock-dev", "libbenchmark-dev", "tmux",       "libcairo2-dev",
                                "fonts-dejavu-core", "poppler-utils", "xvfb",     "xterm",      "xdotool", "nettle-dev", "chromium", "libhunspell-dev", "hunspell-en-us"};

// The script's packages, one a line, without those named.
std::string PackagesExcept(const std::string& names = "", const std::string& need = "") {
  std::string command = "/bin/sh " + Quoted(Script.string()) + " " + need + " --list | tr ' ' '\\n'";
  // "tmux xterm" gives "tmux" (at 0, end 4), then "xterm" (at 5, end clamped to 10); at becomes 11
  // and the loop ends.
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = std::min(names.find(' ', at), names.size());
    // -x matches whole lines, so leaving out "make" keeps "cmake".
    command += " | grep -v -x " + Quoted(names.substr(at, end - at));
    at = end + 1;
  }
  return RunCommand(command).out;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class InstallPrerequisites : public testing::Test {
 protected:
  void SetUp() override {
    bin_ = folder_ / "bin";
    fs::create_directory(bin_);
    // Looked up on the caller's PATH, since Run's PATH holds bin_ alone; the dpkg-query stub
    // itself needs grep.
    for (const char* tool : {"grep", "env"}) {
      const std::string real = RunCommand(std::string("command -v ") + tool).out;
      fs::create_symlink(real.substr(0, real.find('\n')), bin_ / tool);
    }
    const std::string log = Quoted((folder_ / "log").string());
    // The empty loop leaves the last argument in p, taken as the package name. The stub exits 0
    // for a missing package too, so only its output tells the two apart.
    Stub("dpkg-query", "for p; do :; done; grep -qx \"$p\" " + Quoted((folder_ / "installed").string()) +
                           " && echo 'install ok installed'; exit 0");
    Stub("id", "echo \"$FAKE_UID\"");
    // The frontend is logged first, so a call made without it leaves a line that starts with a
    // space.
    Stub("apt-get", "echo \"$DEBIAN_FRONTEND apt-get $*\" >>" + log);
    std::ofstream(folder_ / "installed");
  }

  void Stub(const std::string& name, const std::string& body) {
    const fs::path path = bin_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  // Replaces the whole list; names must stand one a line, because the stub matches full lines.
  void Installed(const std::string& packages) { std::ofstream(folder_ / "installed") << packages; }

  // The caller's DEBIAN_FRONTEND is unset to keep it out of the log, and sh is named by its full
  // path because bin_ has none.
  CommandRun Run(int uid, const std::string& need = "") {
    return RunCommand("unset DEBIAN_FRONTEND; FAKE_UID=" + std::to_string(uid) + " PATH=" + Quoted(bin_.string()) + " /bin/sh " +
                      Quoted(Script.string()) + " " + need);
  }
  // A log that was never created reads as "", which is how tests see that neither apt-get nor sudo
  // ran.
  std::string Log() {
    std::ifstream in(folder_ / "log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TemporaryFolder folder_{"quillbright-prereq"};
  fs::path bin_;
};

TEST_F(InstallPrerequisites, ListsEveryPackageTheBuildTestsAndToolsNeed) {
  // The newline in front lets the first package match as a whole line like the others.
  const std::string list = "\n" + PackagesExcept();
  for (const std::string& package : Required) EXPECT_NE(list.find("\n" + package + "\n"), std::string::npos) << package;
}

TEST_F(InstallPrerequisites, DoesNothingWhenEverythingIsThere) {
  Installed(PackagesExcept());
  const CommandRun run = Run(1000);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Log(), "");
}

TEST_F(InstallPrerequisites, InstallsOnlyTheMissingPackagesAsRoot) {
  Installed(PackagesExcept("tmux xterm"));
  const CommandRun run = Run(0);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Log(), " apt-get update -qq\nnoninteractive apt-get install -y -qq tmux xterm\n");
}

TEST_F(InstallPrerequisites, UsesSudoWhenNotRoot) {
  Installed(PackagesExcept("cmake"));
  // SetUp makes no sudo, so only this test has one. It logs itself, then runs its arguments, so
  // each apt-get call shows up after its own "sudo" line.
  Stub("sudo", "echo sudo >>" + Quoted((folder_ / "log").string()) + "; exec \"$@\"");
  const CommandRun run = Run(1000);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Log(), "sudo\n apt-get update -qq\nsudo\nnoninteractive apt-get install -y -qq cmake\n");
}

TEST_F(InstallPrerequisites, NamesThePackagesWhenItCannotInstall) {
  Installed("cmake\n");
  const CommandRun run = Run(1000);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Log(), "");
  // This text also fixes the order of the script's list: with cmake installed, the missing names
  // start at g++.
  EXPECT_NE(run.err.find("apt-get install g++ make pkg-config libncurses-dev nettle-dev"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("xdotool"), std::string::npos) << run.err;
}

// make run needs only what builds and runs the programs; CI adds its own tools to the tests'.
TEST_F(InstallPrerequisites, EachNeedAsksForItsOwnPackages) {
  struct Case {
    std::string need, present, absent;
  };
  const Case cases[] = {
      {"--run", "cmake g++ make pkg-config nettle-dev libcairo2-dev fonts-dejavu-core dpkg-dev",
       "libgtest-dev tmux xvfb nano mg dte strace lintian clang"},
      {"", "cmake libcairo2-dev libgtest-dev tmux xvfb poppler-utils nano vim mg dte strace", "lintian clang"},
      {"--ci", "cmake libgtest-dev xterm lintian clang", ""},
  };
  for (const Case& c : cases) {
    const std::string list = "\n" + PackagesExcept("", c.need);
    for (const std::string& package : Words(c.present)) EXPECT_NE(list.find("\n" + package + "\n"), std::string::npos) << c.need << " " << package;
    for (const std::string& package : Words(c.absent)) EXPECT_EQ(list.find("\n" + package + "\n"), std::string::npos) << c.need << " " << package;
  }
}

// Without root and sudo, a machine with the build tools runs the editor: the test tools it
// lacks are not asked for.
TEST_F(InstallPrerequisites, RunNeedsNoRightsWhereTheBuildToolsAreThere) {
  Installed(PackagesExcept("", "--run"));
  const CommandRun run = Run(1000, "--run");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Log(), "");
  // The same machine without --run lacks the test packages, and with neither root nor sudo the
  // script must fail.
  const CommandRun tests = Run(1000);
  EXPECT_EQ(tests.status, 1);
  EXPECT_NE(tests.err.find("missing: libgtest-dev"), std::string::npos) << tests.err;
}

}  // namespace

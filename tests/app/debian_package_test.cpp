// The Debian package as `make deb` makes it, made again in a folder of its own: lintian finds
// nothing to report in it (no error, no warning, and none of its hardening notes), it holds the
// files a Debian package should, and its programs use the system's shared libraries, which its
// Depends name.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "frame/version.h"
#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// The package is made once for the whole suite; the static pointers hand its folder and the
// outcome of the run to each test.
class DebianPackage : public testing::Test {
 protected:
  // Without dpkg-deb both pointers stay null, which SetUp takes as the sign to skip. The folder
  // comes first because the cpack command is given its path.
  static void SetUpTestSuite() {
    if (RunCommand("command -v dpkg-deb").status != 0) return;
    folder_ = new TemporaryFolder("quillbright-deb");
    made_ = new CommandRun(RunCommand(Quoted(QUILLBRIGHT_CPACK) + " -G DEB --config " +
                                      Quoted(std::string(QUILLBRIGHT_BINARY_DIR) + "/CPackConfig.cmake") + " -B " +
                                      Quoted(folder_->Path().string())));
  }
  // Deleting a null pointer does nothing, so this also serves a suite that was skipped.
  static void TearDownTestSuite() {
    delete made_;
    delete folder_;
  }
  void SetUp() override {
    if (!made_) GTEST_SKIP() << "dpkg-deb is not installed";
    // A failed run fails each test with the output of cpack, and a fatal failure in SetUp keeps
    // the test body from running.
    ASSERT_EQ(made_->status, 0) << made_->out << made_->err;
  }
  static std::string Package() {
    // On amd64 the name ends in _amd64.deb; it must match the name cpack gives the file.
    return (folder_->Path() / ("quillbright_" QUILLBRIGHT_VERSION "_" + Architecture() + ".deb")).string();
  }
  static std::string Architecture() {
    std::string out = RunCommand("dpkg --print-architecture").out;
    // dpkg ends its answer with a newline, which would otherwise land in the middle of the file
    // name.
    return out.substr(0, out.find('\n'));
  }

  static TemporaryFolder* folder_;
  static CommandRun* made_;
};

TemporaryFolder* DebianPackage::folder_ = nullptr;
CommandRun* DebianPackage::made_ = nullptr;

TEST_F(DebianPackage, LintianFindsNothingToReport) {
  if (RunCommand("command -v lintian").status != 0) GTEST_SKIP() << "lintian is not installed (tools/install-prerequisites --ci)";
  const CommandRun lintian = RunCommand("lintian --info " + Quoted(Package()));
  std::istringstream lines(lintian.out);
  // Findings are judged from the lines, not from the exit status. "hardening-" is looked for
  // anywhere in a line, so notes milder than a warning count too.
  for (std::string line; std::getline(lines, line);)
    EXPECT_FALSE(line.starts_with("E:") || line.starts_with("W:") || line.find("hardening-") != std::string::npos) << line;
  EXPECT_NE(lintian.status, -1) << lintian.err;
}

TEST_F(DebianPackage, HoldsTheLicenceTheChangesAndTheCompressedPages) {
  const std::string contents = RunCommand("dpkg-deb -c " + Quoted(Package())).out;
  // The path ends its line in the listing, so the added newline keeps ./usr/bin/quillbright from
  // matching a longer name that starts the same.
  for (const char* path :
       {"./usr/bin/quillbright", "./usr/share/doc/quillbright/copyright", "./usr/share/doc/quillbright/changelog.gz",
        "./usr/share/man/man1/quillbright.1.gz", "./usr/share/man/man1/qbprint.1.gz",
        "./usr/share/bash-completion/completions/quillbright", "./usr/share/applications/quillbright.desktop"})
    EXPECT_NE(contents.find(std::string(path) + "\n"), std::string::npos) << path;
  // tar -xO writes the one file to its output, so nothing is unpacked on the disk.
  const std::string copyright = RunCommand("dpkg-deb --fsys-tarfile " + Quoted(Package()) +
                                           " | tar -xO ./usr/share/doc/quillbright/copyright").out;
  EXPECT_TRUE(copyright.starts_with("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  // In this format a line with a lone dot stands for a blank one.
  EXPECT_NE(copyright.find("\nLicense: Expat\n MIT License\n .\n"), std::string::npos) << copyright;
  EXPECT_NE(RunCommand("dpkg-deb -f " + Quoted(Package()) + " Maintainer").out.find("<"), std::string::npos);
}

// The libraries as dpkg-shlibdeps names them, and a dictionary recommended for Alt-K.
TEST_F(DebianPackage, DependsOnTheSharedLibrariesItsProgramsLink) {
  const std::string depends = RunCommand("dpkg-deb -f " + Quoted(Package()) + " Depends").out;
  // Only libc6 and libstdc++6 must carry a lowest version, and which version it is does not
  // matter.
  for (const char* library : {"libc6 (>= ", "libstdc++6 (>= ", "libtinfo6", "libhunspell-1.7-0", "libnettle8", "libcairo2", "fonts-dejavu-core"})
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
  EXPECT_EQ(RunCommand("dpkg-deb -f " + Quoted(Package()) + " Recommends").out, "hunspell-en-us | hunspell-dictionary\n");

  const fs::path tree = folder_->Path() / "tree";
  // Fatal on failure, since readelf below needs the unpacked programs.
  ASSERT_EQ(RunCommand("dpkg-deb -x " + Quoted(Package()) + " " + Quoted(tree.string())).status, 0);
  for (const char* program : {"quillbright", "qbconvert", "qbprint"}) {
    // readelf -d lists what a program loads when it starts, as "Shared library: [libc.so.6]"; a
    // library linked in statically would be missing there.
    const std::string dynamic = RunCommand("readelf -d " + Quoted((tree / "usr/bin" / program).string())).out;
    for (const char* library : {"[libc.so.6]", "[libstdc++.so.6]"})
      EXPECT_NE(dynamic.find(std::string("Shared library: ") + library), std::string::npos)
          << program << " " << library << "\n" << dynamic;
  }
  // These three are asked of the editor alone, not of qbconvert or qbprint.
  const std::string editor = RunCommand("readelf -d " + Quoted((tree / "usr/bin/quillbright").string())).out;
  for (const char* library : {"[libtinfo.so.6]", "[libhunspell-1.7.so.0]", "[libnettle.so.8]"})
    EXPECT_NE(editor.find(library), std::string::npos) << library << "\n" << editor;
}

}  // namespace

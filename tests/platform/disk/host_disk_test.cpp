/*
 * Exercises HostDisk on real folders, checking both the errors it raises and the bytes and names
 * left on the host. Each test gets a fresh working folder and a fresh data folder; files are
 * planted or inspected directly with Put, Get and Entries, while the fixture's Write and Read go
 * through the disk, so the two views can be compared. Writes reach their place only on a commit,
 * singly or as a group through a journal. The tests for a full and a write-protected disk mount a
 * small tmpfs over the working folder and are skipped where that is not allowed.
 */
#include "platform/disk/host_disk.h"

#include <gtest/gtest.h>

#include "support/error_of.h"
#include <sys/mount.h>

#include <fstream>
#include <random>
#include <sstream>

#include "frame/error_number.h"

namespace {

namespace fs = std::filesystem;

// The random part keeps tests that run at the same time out of each other's folders.
fs::path NewFolder(const std::string& role) {
  std::random_device random;
  const fs::path path = fs::temp_directory_path() /
                        ("quillbright-disk-" + role + "-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(path);
  return path;
}

void Put(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The host names in a folder, sorted; a folder's name ends in "/".
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
  std::sort(names.begin(), names.end());
  return names;
}

using Names = std::vector<std::string>;

class HostDiskTest : public testing::Test {
 protected:
  ~HostDiskTest() override {
    fs::remove_all(work);
    fs::remove_all(data);
  }
  // Without the Commit the bytes would be dropped when the file object goes. An error from
  // opening, writing or committing passes through to the caller, which lets ErrorOf wrap this
  // helper.
  void Write(std::string_view name, std::string_view bytes, WriteMode mode = WriteMode::Create) {
    auto file = disk.OpenWrite(name, mode);
    file->Write(bytes);
    file->Commit();
  }
  // Reads until a count of 0 marks the end: the eight bytes of "replaced" would arrive as 7, then
  // 1, then 0.
  std::string Read(std::string_view name) {
    auto file = disk.OpenRead(name);
    std::string bytes;
    char buffer[7];  // small, so that reads of several pieces are covered
    while (const std::size_t n = file->Read(buffer, sizeof buffer)) bytes.append(buffer, n);
    return bytes;
  }

  // Must stay above disk: members are initialised in the order they are declared, and disk is
  // built from both paths.
  const fs::path work = NewFolder("work"), data = NewFolder("data");
  HostDisk disk{work, data};
};

TEST_F(HostDiskTest, NamesAreFoundWhateverTheirCase) {
  Put(work / "letter.txt", "lower");
  // The prefix c: stands for the working folder itself, not for a subfolder as a: and b: do.
  for (const char* name : {"letter.txt", "LETTER.TXT", "Letter.Txt", "c:LETTER.txt"}) {
    EXPECT_TRUE(disk.Exists(name)) << name;
    EXPECT_EQ(Read(name), "lower") << name;
  }
  Write("LETTER.TXT", "replaced");  // keeps the host name it had
  Write("as", "new");               // a new file is spelt as the name was given
  Write("As", "again");
  EXPECT_EQ(Entries(work), (Names{"as", "letter.txt"}));
  EXPECT_EQ(Get(work / "letter.txt"), "replaced");
  EXPECT_EQ(Get(work / "as"), "again");
}

TEST_F(HostDiskTest, BadNamesAreError64AndTouchNothing) {
  // The parent folder is shared with other programs: only what this test could make counts.
  const bool outsideBefore = fs::exists(work.parent_path() / "x");
  Put(work / "KEEP", "kept");
  fs::create_directory(work / "SUB");
  // Besides separators, spaces, wildcards and control characters, this covers lengths (TOOLONGNAME
  // has 11 letters, X.ABCD a four-letter extension) and the drive letter E, which is a bad name
  // rather than a drive that is not ready.
  const std::string names[] = {"..", "a/b", "../x", "A B",   "TOOLONGNAME", "X.ABCD",
                               "*",  "E:X", "",     "A\x01", "SUB/KEEP",    "/etc/passwd"};
  for (const std::string& name : names) {
    const auto expect64 = [&](auto action) {
      EXPECT_EQ(ErrorOf(action), Errors::BadFileName) << testing::PrintToString(name);
    };
    expect64([&] { disk.OpenRead(name); });
    expect64([&] { disk.OpenWrite(name, WriteMode::Create); });
    expect64([&] { disk.OpenWrite(name, WriteMode::Append); });
    expect64([&] { disk.Exists(name); });
    expect64([&] { disk.Delete(name); });
    // KEEP exists, so the error must come from the new name; the next line puts the bad name on
    // the other side.
    expect64([&] { disk.Rename("KEEP", name); });
    expect64([&] { disk.Rename(name, "OTHER"); });
    expect64([&] { disk.ReadRecord(name, 1, 10); });
    expect64([&] { disk.WriteRecord(name, 1, "record"); });
  }
  EXPECT_EQ(Entries(work), (Names{"KEEP", "SUB/"}));
  EXPECT_EQ(Entries(work / "SUB"), Names{});
  EXPECT_EQ(fs::exists(work.parent_path() / "x"), outsideBefore);
  EXPECT_EQ(Get(work / "KEEP"), "kept");
  EXPECT_EQ(Entries(data), Names{});
}

TEST_F(HostDiskTest, MissingFilesAreError53) {
  EXPECT_EQ(ErrorOf([&] { disk.OpenRead("NOFILE"); }), Errors::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { disk.Delete("NOFILE"); }), Errors::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { disk.Rename("NOFILE", "OTHER"); }), Errors::FileNotFound);
  EXPECT_FALSE(disk.Exists("NOFILE"));
  fs::create_directory(work / "DIR");  // a folder is not a file
  EXPECT_EQ(ErrorOf([&] { disk.OpenRead("DIR"); }), Errors::FileNotFound);
}

TEST_F(HostDiskTest, RenameAndDelete) {
  Put(work / "old", "bytes");
  Put(work / "taken", "other");
  EXPECT_EQ(ErrorOf([&] { disk.Rename("OLD", "TAKEN"); }), Errors::FileAlreadyExists);
  // The new name finds the file itself, since case is ignored, so even a change of case alone
  // counts as a name already taken.
  EXPECT_EQ(ErrorOf([&] { disk.Rename("OLD", "old"); }), Errors::FileAlreadyExists);
  disk.Rename("Old", "New.Txt");
  EXPECT_EQ(Entries(work), (Names{"New.Txt", "taken"}));
  disk.Delete("TAKEN");
  EXPECT_EQ(Entries(work), Names{"New.Txt"});
}

TEST_F(HostDiskTest, DrivesAreSubfoldersOfTheWorkingFolder) {
  EXPECT_EQ(ErrorOf([&] { disk.OpenRead("A:NOTE"); }), Errors::DiskNotReady);
  EXPECT_EQ(ErrorOf([&] { disk.OpenWrite("b:NOTE", WriteMode::Create); }), Errors::DiskNotReady);
  EXPECT_EQ(ErrorOf([&] { disk.List("D:*.*"); }), Errors::DiskNotReady);
  // Only a folder makes a drive ready; a plain file of that name leaves the error as it was.
  Put(work / "A", "a file is not a drive");
  EXPECT_EQ(ErrorOf([&] { disk.Exists("A:NOTE"); }), Errors::DiskNotReady);
  fs::remove(work / "A");
  fs::create_directory(work / "A");
  fs::create_directory(work / "b");
  Write("a:note", "on drive A");
  Write("B:NOTE", "on drive B");
  EXPECT_EQ(Get(work / "A" / "note"), "on drive A");
  EXPECT_EQ(Read("A:NOTE"), "on drive A");
  EXPECT_EQ(Read("b:note"), "on drive B");
  // A name without a drive is looked up in the working folder alone, not in the drives'
  // subfolders.
  EXPECT_FALSE(disk.Exists("NOTE"));
  EXPECT_EQ(disk.List("a:*.*"), Names{"NOTE"});
}

TEST_F(HostDiskTest, AnUncommittedFileLeavesTheOldOneWhole) {
  Put(work / "LETTER", "old\r\n\x1a");
  {
    // The inner block ends the file's life without a Commit. Until then the new bytes are kept
    // apart from LETTER, and afterwards no temporary may remain.
    auto file = disk.OpenWrite("LETTER", WriteMode::Create);
    file->Write("new");
    EXPECT_EQ(Get(work / "LETTER"), "old\r\n\x1a");
  }
  EXPECT_EQ(Entries(work), Names{"LETTER"});
  EXPECT_EQ(Get(work / "LETTER"), "old\r\n\x1a");
}

// Two files replaced as one change: a journal stands while they are renamed, and goes after.
TEST_F(HostDiskTest, FilesCommittedTogetherAreReplacedThroughAJournal) {
  Put(work / "PAIR", "old");
  Put(work / "PAIR.AT4", "old colours");
  std::vector<std::string> steps;
  // The hook is called from inside CommitTogether, so it can count the folder's entries while the
  // commit is only half done.
  disk.commitStep = [&](const std::string& step) {
    steps.push_back(step + (step == "journal written" ? " " + std::to_string(Entries(work).size()) : ""));
  };
  auto text = disk.OpenWrite("PAIR", WriteMode::Create);
  auto colours = disk.OpenWrite("pair.at4", WriteMode::Create);
  text->Write("new");
  colours->Write("new colours");
  disk.CommitTogether({text.get(), colours.get()});
  // PAIR, PAIR.AT4, their two temporaries and the journal while the renames are to come.
  EXPECT_EQ(steps, (Names{"journal written 5", "replaced PAIR", "replaced PAIR.AT4", "journal removed"}));
  EXPECT_EQ(Entries(work), (Names{"PAIR", "PAIR.AT4"}));
  EXPECT_EQ(Get(work / "PAIR"), "new");
  EXPECT_EQ(Get(work / "PAIR.AT4"), "new colours");
}

// A folder where the second file should go is found before the first is replaced.
TEST_F(HostDiskTest, AFolderInTheWayOfOneFileReplacesNeither) {
  Put(work / "PAIR", "old");
  fs::create_directory(work / "PAIR.AT4");
  auto text = disk.OpenWrite("PAIR", WriteMode::Create);
  auto colours = disk.OpenWrite("PAIR.AT4", WriteMode::Create);
  text->Write("new");
  // Opening both files succeeded; the folder in the way is reported only at the commit.
  EXPECT_EQ(ErrorOf([&] { disk.CommitTogether({text.get(), colours.get()}); }), Errors::BadFileName);
  // The files are released first so that their temporaries are gone before the folder is listed.
  text.reset();
  colours.reset();
  EXPECT_EQ(Entries(work), (Names{"PAIR", "PAIR.AT4/"}));
  EXPECT_EQ(Get(work / "PAIR"), "old");
}

TEST_F(HostDiskTest, AppendingKeepsTheBytesBeforeTheFirst26) {
  // Byte 26 marks the end of the text: in the first case everything from the first one on, "two"
  // included, is cut before "+" is added.
  const std::pair<const char*, const char*> cases[] = {
      {"one\r\n\x1atwo\r\n\x1a", "one\r\n+"}, {"one\r\n", "one\r\n+"}, {"\x1a", "+"}, {"", "+"}};
  for (auto [old, appended] : cases) {
    Put(work / "LOG", old);
    Write("log", "+", WriteMode::Append);
    EXPECT_EQ(Get(work / "LOG"), appended) << testing::PrintToString(old);
  }
  Write("FRESH", "+", WriteMode::Append);
  EXPECT_EQ(Get(work / "FRESH"), "+");
}

TEST_F(HostDiskTest, ShippedFilesAreReadFromTheDataFolderAndNothingElse) {
  // LETTER is planted as the odd one out: it lies in the data folder but is not a shipped name, so
  // it must not be found.
  for (const char* name : {"CUST.QZ", "emsg", "FRONT", "LETTER"}) Put(data / name, std::string("data ") + name);
  EXPECT_EQ(Read("cust.qz"), "data CUST.QZ");
  EXPECT_EQ(Read("EMSG"), "data emsg");
  EXPECT_TRUE(disk.Exists("Front"));
  EXPECT_EQ(ErrorOf([&] { disk.OpenRead("LETTER"); }), Errors::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { disk.OpenRead("A:CUST.QZ"); }), Errors::DiskNotReady);
  // The data folder serves reading only: a shipped file can be opened, yet it can be neither
  // deleted nor listed.
  EXPECT_EQ(ErrorOf([&] { disk.Delete("CUST.QZ"); }), Errors::FileNotFound);
  EXPECT_EQ(disk.List("*.*"), Names{});

  Put(work / "Cust.Qz", "own");  // the working folder's own file comes first
  EXPECT_EQ(Read("CUST.QZ"), "own");
  // Appending to a shipped file starts from a copy of its bytes in the working folder; the
  // original stays unchanged.
  Write("FRONT", "written", WriteMode::Append);
  EXPECT_EQ(Get(work / "FRONT"), "data FRONTwritten");
  EXPECT_EQ(Get(data / "FRONT"), "data FRONT");
  EXPECT_EQ(Entries(data), (Names{"CUST.QZ", "FRONT", "LETTER", "emsg"}));
}

TEST_F(HostDiskTest, WithoutADataFolderShippedFilesAreSimplyMissing) {
  HostDisk bare(work, work / "NODATA");
  EXPECT_EQ(ErrorOf([&] { bare.OpenRead("CUST.QZ"); }), Errors::FileNotFound);
  // Reading a record of a file found nowhere creates it empty and gives a record of spaces.
  EXPECT_EQ(bare.ReadRecord("emsg", 1, 3), "   ");
  EXPECT_EQ(Entries(work), Names{"EMSG"});
}

TEST_F(HostDiskTest, ListGivesTheMatchingShortNamesSorted) {
  // Left out of the lists are names that break the short form: spaces, two dots, a leading dot, or
  // nine letters before the extension.
  for (const char* name : {"zeta", "Alpha.txt", "BETA.AT4", "beta", "too long name", "a.b.c", ".hidden", "NINECHARS"})
    Put(work / name, "");
  fs::create_directory(work / "FOLDER");
  EXPECT_EQ(disk.List("*.*"), (Names{"ALPHA.TXT", "BETA", "BETA.AT4", "ZETA"}));
  // A pattern without a dot matches only names without an extension, so BETA.AT4 is missing here.
  EXPECT_EQ(disk.List("c:*"), (Names{"BETA", "ZETA"}));
  EXPECT_EQ(disk.List("*.at4"), Names{"BETA.AT4"});
  EXPECT_EQ(disk.List("?ETA.*"), (Names{"BETA", "BETA.AT4", "ZETA"}));
  EXPECT_EQ(disk.List("NONE*.*"), Names{});
}

TEST_F(HostDiskTest, RecordsAreReadAndWrittenInPlace) {
  EXPECT_EQ(disk.ReadRecord("emsg", 3, 5), "     ");  // missing everywhere: created empty
  EXPECT_EQ(Get(work / "EMSG"), "");
  // Records count from 1, so record 2 of length 5 starts at byte 5. The file is empty, and the
  // five bytes before it are filled with spaces.
  disk.WriteRecord("EMSG", 2, "22222");
  EXPECT_EQ(Get(work / "EMSG"), "     22222");
  disk.WriteRecord("emsg", 1, "11111");
  EXPECT_EQ(Get(work / "EMSG"), "1111122222");
  EXPECT_EQ(disk.ReadRecord("emsg", 2, 5), "22222");
  EXPECT_EQ(disk.ReadRecord("emsg", 3, 5), "     ");
  // Seven bytes leave record 2 with only bytes 5 and 6; the missing three are read as spaces.
  Put(work / "EMSG", "1111122");
  EXPECT_EQ(disk.ReadRecord("emsg", 2, 5), "22   ");
  EXPECT_EQ(ErrorOf([&] { disk.ReadRecord("emsg", 0, 5); }), Errors::BadRecordNumber);
  EXPECT_EQ(ErrorOf([&] { disk.WriteRecord("emsg", -1, "x"); }), Errors::BadRecordNumber);
  // The record's position would be too large for 64 bits; this too is a bad record number.
  EXPECT_EQ(ErrorOf([&] { disk.ReadRecord("NOTE", INT32_MAX, SIZE_MAX / 2); }), Errors::BadRecordNumber);
}

TEST_F(HostDiskTest, AShippedRecordFileIsChangedInACopy) {
  Put(data / "emsg", "aaaaabbbbbccccc");
  EXPECT_EQ(disk.ReadRecord("emsg", 3, 5), "ccccc");
  EXPECT_FALSE(fs::exists(work / "EMSG"));
  // The first write copies the whole shipped file, then replaces bytes 5 to 9; the read before it
  // made no copy.
  disk.WriteRecord("emsg", 2, "BBBBB");
  EXPECT_EQ(Get(work / "EMSG"), "aaaaaBBBBBccccc");
  EXPECT_EQ(Get(data / "emsg"), "aaaaabbbbbccccc");
}

// A tiny file system of its own, when this machine lets a test mount one.
class SmallFileSystem : public HostDiskTest {
 protected:
  void SetUp() override {
    if (::mount("tmpfs", work.c_str(), "tmpfs", 0, "size=16k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted_ = true;
  }
  void TearDown() override {
    // Runs before the fixture's destructor, so the folder is no longer a mount point when it is
    // removed. A skipped SetUp leaves nothing to unmount.
    if (mounted_) ::umount(work.c_str());
  }
  void MakeReadOnly() {
    // MS_REMOUNT changes the mount in place, so the files already written stay there to be tested.
    if (::mount("tmpfs", work.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k") != 0)
      GTEST_FAIL() << "cannot remount";
  }

 private:
  bool mounted_ = false;
};

TEST_F(SmallFileSystem, AFullDiskIsError61AndKeepsTheOldFile) {
  Write("LETTER", "old\r\n\x1a");
  // 64 KiB cannot fit into the 16 KiB file system. The failed write must also give back the space
  // of its temporary.
  EXPECT_EQ(ErrorOf([&] { Write("LETTER", std::string(64 * 1024, 'n')); }), Errors::DiskFull);
  EXPECT_EQ(Entries(work), Names{"LETTER"});
  EXPECT_EQ(Get(work / "LETTER"), "old\r\n\x1a");
  // Record 10000 of six bytes starts at byte 59994, far beyond the 16 KiB there are.
  EXPECT_EQ(ErrorOf([&] { disk.WriteRecord("EMSG", 10000, "record"); }), Errors::DiskFull);
}

TEST_F(SmallFileSystem, AReadOnlyDiskIsError70) {
  Write("LETTER", "old\r\n\x1a");
  MakeReadOnly();
  // The error comes when the file is opened, before a byte is written.
  EXPECT_EQ(ErrorOf([&] { disk.OpenWrite("LETTER", WriteMode::Create); }), Errors::WriteProtected);
  EXPECT_EQ(ErrorOf([&] { disk.Delete("LETTER"); }), Errors::WriteProtected);
  EXPECT_EQ(ErrorOf([&] { disk.Rename("LETTER", "OTHER"); }), Errors::WriteProtected);
  EXPECT_EQ(ErrorOf([&] { disk.WriteRecord("LETTER", 1, "x"); }), Errors::WriteProtected);
  EXPECT_EQ(Read("LETTER"), "old\r\n\x1a");
}

}  // namespace

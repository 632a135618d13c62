#include "app/startup.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/error_number.h"
#include "support/error_of.h"
#include "frame/message_file.h"
#include "support/editor_test.h"
#include "support/host_file.h"

namespace {

// Start-up up to the wait for the first key, where the start-up screen stands.
void StartUpToFirstKey(Session& s) {
  s.Call([&] { StartUp(s.ed); });
}

}  // namespace

TEST(StartUp, BannerAndStartUpText) {
  Session s;
  StartUpToFirstKey(s);
  EXPECT_EQ(s.Text(5, 22, 15), "Zelkor presents");
  EXPECT_EQ(s.Colour(5, 22), 14);
  EXPECT_EQ(s.ed.screen.At(5, 22).Background(), 4);
  const std::string shades = "\xb0\xb1\xb2\xdb";
  for (int row : {2, 8}) {
    EXPECT_EQ(s.Text(row, 10, 4), shades);
    EXPECT_EQ(s.Colour(row, 10), 1);
    EXPECT_EQ(s.Text(row, 66, 4), shades);
    EXPECT_EQ(s.Colour(row, 66), 15);
  }
  EXPECT_EQ(s.Text(23, 56, 23), "Proudly made in  U S A ");
  EXPECT_EQ(s.Colour(23, 73), 28);
  EXPECT_EQ(s.Colour(23, 75), 31);
  EXPECT_EQ(s.Colour(23, 77), 27);
  for (int row = 11; row <= 21; ++row) {
    EXPECT_EQ(s.Text(row, 2, MessageLength), ReadMessage(s.ed, 77 + row - 11)) << row;
    EXPECT_EQ(s.Colour(row, 2), 15);
  }
  EXPECT_EQ(s.ed.screen.Border(), 1);
  EXPECT_EQ(s.console.Pauses(), 14);
  EXPECT_TRUE(s.FileExists("AS"));
  EXPECT_TRUE(s.FileExists("AS.AT4"));
}

TEST(StartUp, SettingsComeFromTheWorkingFolder) {
  Session s;
  s.Customise({{9, "400"}, {11, "0"}, {13, "3"}, {27, "stored text"}});
  s.Boot();
  EXPECT_EQ(s.ed.Capacity, 400);
  EXPECT_EQ(s.console.Pauses(), 0);  // the border flash without a pause
  EXPECT_EQ(s.ed.screen.Border(), 1);
  EXPECT_EQ(s.ed.LineStore.text, "stored text");
  EXPECT_EQ(s.Colour(23, 1), 3);
}

TEST(StartUp, TheFirstKeyOnlyClosesTheStartUpScreen) {
  Session s;
  s.Boot(Key::Character('q'));
  EXPECT_EQ(s.ed.TextLines(1), " ");
  EXPECT_EQ(s.Text(24, 12, 8), "file=AS ");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST(StartUp, DemonstrationMarker) {
  const std::pair<const char*, bool> markers[] = {{"1\r\n\x1a", true}, {"2\r\n\x1a", false}, {"", false}, {"x", false}};
  for (auto [content, kept] : markers) {
    Session s;
    s.WriteFile("!DSKTYPE", content);
    s.Boot();
    EXPECT_EQ(s.FileExists("!DSKTYPE"), kept) << content;
    EXPECT_EQ(s.Text(24, 50, 11), "Quillbright");
  }
}

// Starts at the same moment in one folder: another start removes the marker just as this one
// is about to read it. This start goes on as if there had been none (and makes none itself).
TEST(StartUp, AnotherStartRemovingTheMarkerAtTheSameMomentDisturbsNothing) {
  for (const char* content : {static_cast<const char*>(nullptr), "2\r\n\x1a"}) {
    Session s;
    if (content) s.WriteFile("!DSKTYPE", content);
    s.disk.onOpenRead = [&](std::string_view name) {
      if (name == "!DSKTYPE") std::filesystem::remove(s.folder / "!DSKTYPE");
    };
    s.Boot();
    EXPECT_EQ(s.Text(24, 50, 11), "Quillbright") << (content ? "a marker" : "none");
    EXPECT_FALSE(s.FileExists("!DSKTYPE"));
  }
}

// A message file that ends before the last record the program reads would start an editor
// with every prompt and notice blank: the start stops and names the file.
TEST(StartUp, AShortMessageFileStopsItNamingTheFile) {
  const std::string shipped = ReadHostFile(ShippedDataFolder() / "emsg");
  for (const std::size_t length : {std::size_t{0}, std::size_t{100}, shipped.size() - 1}) {
    Session s;
    s.WriteFile("emsg", shipped.substr(0, length));
    int16_t number = 0;
    std::string where;
    try {
      s.Call([&] { StartUp(s.ed); });
    } catch (const ErrorNumber& error) {
      number = error.number;
      where = error.where;
    }
    EXPECT_EQ(number, Errors::ReadPastEnd) << length;
    EXPECT_TRUE(where.starts_with("emsg (" + std::to_string(length) + " bytes")) << where;
  }
}

TEST(StartUp, PaletteLineAfterTheSettingsChoosesThePcShades) {
  const std::pair<const char*, Palette> lines[] = {
      {"PALETTE=PC", Palette::Pc}, {"palette=pc  ", Palette::Pc}, {"PALETTE=PC2", Palette::Terminal},
      {"PALETTE=TERMINAL", Palette::Terminal}, {"", Palette::Terminal}};
  for (auto [line, palette] : lines) {
    Session s;
    s.Customise({{40, line}});
    StartUpToFirstKey(s);
    EXPECT_EQ(s.console.ChosenPalette(), palette) << line;
  }
}

TEST(StartUp, WithoutACustomisationFileAnywhereItStops) {
  const auto empty = std::filesystem::temp_directory_path() / "quillbright-no-data";
  std::filesystem::create_directories(empty);
  Session s(empty);
  std::string where;
  try {
    s.Call([&] { StartUp(s.ed); });
  } catch (const ErrorNumber& error) {
    EXPECT_EQ(error.number, 53);
    where = error.where;
  }
  EXPECT_EQ(where, "CUST.QZ");  // the report names the file it is about
}

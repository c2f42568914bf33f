/*
 * Checks how PlacesFor decides whether a program folder is an installed or a portable layout, and
 * which data, user data and settings paths it then derives from a PlacesEnvironment. It also
 * checks how a DataPlaces orders its dictionary candidates and words the error for a missing
 * dictionary. Each test makes a fresh temporary prefix, so whether share/trovik exists beside bin
 * is the only thing that decides the layout. FoundDictionary is checked again as files appear, so
 * the order of the Touch calls below matters.
 */
#include "data_places.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dictd_fixture.h"

namespace trovik {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, because the dictionary paths sit in DICT folders that do not
// exist yet; these tests only need the file to exist.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x  y\n";
}

// Which layout a program folder is, and where everything then is.
TEST(DataPlaces, EachLayoutAndItsPlaces) {
  test::TempDir root;
  const fs::path prefix = root.path();
  // A share/trovik beside prefix/bin makes that folder an installed layout; portable/bin has no
  // such sibling, so it stays portable.
  fs::create_directories(prefix / "share/trovik");
  fs::create_directories(prefix / "portable/bin");
  // As the expected paths show, the three fields act as home, XDG data and XDG config; empty XDG
  // entries fall back to ~/.local/share and ~/.config under the home folder.
  const PlacesEnvironment home{"/home/me", "", ""};
  struct {
    fs::path folder;
    PlacesEnvironment env;
    bool installed;
    fs::path data, userData, settings;
  } cases[] = {
      {prefix / "bin", home, true, prefix / "share/trovik", "/home/me/.local/share/trovik",
       "/home/me/.config/trovik/trovik.ini"},
      {prefix / "bin/", home, true, prefix / "share/trovik", "/home/me/.local/share/trovik",
       "/home/me/.config/trovik/trovik.ini"},
      {prefix / "bin", {"/home/me", "/xdg/data", "/xdg/config"}, true, prefix / "share/trovik", "/xdg/data/trovik",
       "/xdg/config/trovik/trovik.ini"},
      // Relative XDG folders are not to be used.
      {prefix / "bin", {"/home/me", "data", "config"}, true, prefix / "share/trovik", "/home/me/.local/share/trovik",
       "/home/me/.config/trovik/trovik.ini"},
      // A bin folder without share/trovik beside it, or any other folder, is portable.
      {prefix / "portable/bin", home, false, prefix / "portable/bin", "", prefix / "portable/bin/trovik.ini"},
      {prefix / "portable", home, false, prefix / "portable", "", prefix / "portable/trovik.ini"},
  };
  for (const auto& c : cases) {
    const DataPlaces p = PlacesFor(c.folder, c.env);
    EXPECT_EQ(p.installed, c.installed) << c.folder;
    EXPECT_EQ(p.dataFolder, c.data) << c.folder;
    EXPECT_EQ(p.userDataFolder, c.userData) << c.folder;
    EXPECT_EQ(p.settingsFile, c.settings) << c.folder;
  }
  // The trailing slash is dropped from programFolder, which is why the second case resolves like
  // the first.
  EXPECT_EQ(PlacesFor(prefix / "bin/", home).programFolder, prefix / "bin");
}

// The user's own dictionary comes first, the shipped one next; the dialog's path is
// relative only in a portable folder.
TEST(DataPlaces, DictionaryLookedForInOrder) {
  test::TempDir root;
  const fs::path prefix = root.path();
  fs::create_directories(prefix / "share/trovik");
  // Only the XDG data folder is set, to prefix/data, so the user's dictionary goes under
  // prefix/data/trovik and no home folder is involved.
  const DataPlaces p = PlacesFor(prefix / "bin", {"", (prefix / "data").string(), ""});
  const fs::path mine = prefix / "data/trovik/DICT/dict1.txts", shipped = prefix / "share/trovik/DICT/dict1.txts";
  // The user's copy is listed before the shipped one, and a new build targets the user's copy even
  // though neither file exists yet.
  EXPECT_EQ(p.DictionaryFiles(), (std::vector<fs::path>{mine, shipped}));
  EXPECT_EQ(p.BuildTarget(), mine);
  // An empty path means no candidate exists; after each Touch the first existing file in
  // DictionaryFiles order wins, so the shipped copy is found until the user's appears.
  EXPECT_EQ(p.FoundDictionary(), fs::path());
  Touch(shipped);
  EXPECT_EQ(p.FoundDictionary(), shipped);
  Touch(mine);
  EXPECT_EQ(p.FoundDictionary(), mine);
  EXPECT_EQ(p.Shown(mine), mine.string());

  // A portable folder has a single candidate, and Shown gives it relative to the program folder.
  const DataPlaces portable = PortablePlaces(prefix / "portable");
  EXPECT_EQ(portable.DictionaryFiles(), std::vector<fs::path>{prefix / "portable/DICT/dict1.txts"});
  EXPECT_EQ(portable.Shown(portable.BuildTarget()), "DICT/dict1.txts");
}

// The error names every place looked at and a command that can be pasted into a shell.
TEST(DataPlaces, MissingDictionaryMessage) {
  test::TempDir root;
  // The space in the prefix and the apostrophe in the home folder exercise the shell quoting of
  // the suggested command.
  const fs::path prefix = root.path() / "my prefix";
  fs::create_directories(prefix / "share/trovik");
  const DataPlaces p = PlacesFor(prefix / "bin", {"/home/o'neil", "", ""});
  const std::string shipped = (prefix / "share/trovik/DICT/dict1.txts").string();
  const std::string importer = (prefix / "bin/trovik-import").string();
  // The importer and the target are wrapped in single quotes, and the apostrophe inside the target
  // is written as '\'' so the whole line can be pasted into a shell.
  EXPECT_EQ(p.MissingDictionaryMessage(root / "nothing"),
            "no dictionary in /home/o'neil/.local/share/trovik/DICT/dict1.txts or " + shipped +
                "; build it with: '" + importer + "' " + (root / "nothing") +
                " '/home/o'\\''neil/.local/share/trovik/DICT/dict1.txts'"
                " (the source is Debian's package mueller7-dict)");
  // Once source.index exists, the source counts as present and the hint naming the package is left
  // out.
  Touch(root / "source.index");
  EXPECT_EQ(p.MissingDictionaryMessage(root / "source").find("mueller7-dict"), std::string::npos);
}

}  // namespace
}  // namespace trovik

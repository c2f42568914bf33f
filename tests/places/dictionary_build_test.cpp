#include "dictionary_build.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "dictd_fixture.h"
#include "dictionary.h"
#include "file_error.h"
#include "line_index.h"
#include "whole_file.h"

namespace trovik {
namespace {

namespace fs = std::filesystem;

const std::vector<std::pair<std::string, std::string>> kArticles = {
    {"_n.", "_n.\n   noun существительное\n"},
    {"cat", "cat\n   [kæt] _n. кошка\n"},
    {"dog", "dog\n   [dɘg] _n. собака\n"},
};

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// An installed program in a temporary prefix, trovik-import beside it, and a user whose
// data folder is in the same place.
class DictionaryBuildTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root.path() / "usr/bin");
    fs::create_directories(root.path() / "usr/share/trovik");
    fs::create_symlink(TROVIK_IMPORT, root.path() / "usr/bin/trovik-import");
    places = PlacesFor(root.path() / "usr/bin", {"/nonexistent", (root.path() / "data").string(), ""});
    test::WriteDictd(source, kArticles, /*compressed=*/true);
  }

  test::TempDir root;
  std::string source = root / "mueller7";
  DataPlaces places;
};

TEST_F(DictionaryBuildTest, OnlyAnInstalledProgramWithoutADictionaryBuildsOne) {
  const auto build = FirstStartBuild(places, source);
  ASSERT_TRUE(build);
  EXPECT_EQ(build->importer, root.path() / "usr/bin/trovik-import");
  EXPECT_EQ(build->target, root.path() / "data/trovik/DICT/dict1.txts");

  EXPECT_FALSE(FirstStartBuild(places, root / "absent"));
  EXPECT_FALSE(FirstStartBuild(PortablePlaces(root.path() / "usr/bin"), source));
  fs::create_directories(root.path() / "usr/share/trovik/DICT");
  std::ofstream(root.path() / "usr/share/trovik/DICT/dict1.txts") << "cat  кошка\n";
  EXPECT_FALSE(FirstStartBuild(places, source));
}

TEST_F(DictionaryBuildTest, BuildsEveryFileAndReportsProgress) {
  std::vector<int> heard;
  RunDictionaryBuild(*FirstStartBuild(places, source), [&](int percent) { heard.push_back(percent); });
  EXPECT_EQ(Names(root.path() / "data/trovik"), std::vector<std::string>{"DICT"});  // no work folder left
  EXPECT_EQ(Names(root.path() / "data/trovik/DICT"),
            (std::vector<std::string>{"dict1.txts", "dict1.txts.lines", "forms.txts", "labels.txts", "spelling.bin"}));
  // cat, dog and their Russian lines.
  const std::string dict = (root.path() / "data/trovik/DICT/dict1.txts").string();
  EXPECT_EQ(Dictionary::Load(dict).size(), 4u);
  // The line index still counts for the dictionary moved into place.
  EXPECT_EQ(DecodeLineIndex(MappedFile(LineIndexPath(dict)).Bytes(), *MappedFile(dict).Stamp()).size(), 5u);
  ASSERT_FALSE(heard.empty());
  EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
  EXPECT_EQ(heard.back(), 100);
  EXPECT_EQ(places.FoundDictionary(), root.path() / "data/trovik/DICT/dict1.txts");
}

// A corrupt source: the reason and the command come back, and nothing is left behind,
// also not of an earlier build that was killed; a running build's folder stays.
TEST_F(DictionaryBuildTest, AFailedBuildLeavesNothing) {
  const fs::path home = root.path() / "data/trovik";
  fs::create_directories(home / ".DICT-build-999999999");
  fs::create_directories(home / ".DICT-build-1");  // pid 1 always runs
  std::ofstream(source + ".index") << "cat\tA\tZZ\n";  // beyond the data
  const auto build = FirstStartBuild(places, source);
  ASSERT_TRUE(build);
  try {
    RunDictionaryBuild(*build, {});
    FAIL() << "no error";
  } catch (const FileError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("cannot build " + build->target.string() + ": ", 0), 0u) << message;
    EXPECT_NE(message.find("; try: " + build->importer.string() + " " + source + " " + build->target.string()),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  EXPECT_EQ(Names(home), std::vector<std::string>{".DICT-build-1"});
  EXPECT_TRUE(places.FoundDictionary().empty());
}

// The user's data folder cannot be made: a plain error, nothing written.
TEST_F(DictionaryBuildTest, AnUnusableDataFolderIsAnError) {
  std::ofstream(root.path() / "data") << "a file where the folder goes";
  EXPECT_THROW(RunDictionaryBuild(*FirstStartBuild(places, source), {}), FileError);
  EXPECT_TRUE(places.FoundDictionary().empty());
}

}  // namespace
}  // namespace trovik

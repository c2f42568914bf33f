// Our expansion of Debian's Hunspell dictionaries checked against libhunspell itself, on
// a sample of roots: every form we make is a word to Hunspell, and stems back to its root.
// (The programs never load Hunspell; only this test links it.)
#include <gtest/gtest.h>
#include <hunspell/hunspell.hxx>

#include <filesystem>

#include "cp1251.h"
#include "whole_file.h"
#include "hunspell_affixes.h"

namespace trovik {
namespace {

void CheckSample(const std::string& language, std::size_t every) {
  const std::string stem = "/usr/share/hunspell/" + language;
  if (!std::filesystem::exists(stem + ".aff")) GTEST_SKIP() << stem << ".aff is not installed";
  Hunspell hunspell((stem + ".aff").c_str(), (stem + ".dic").c_str());
  const HunspellAffixes affixes = HunspellAffixes::Parse(ReadWholeFile(stem + ".aff"), stem + ".aff");
  const std::string dic = ReadWholeFile(stem + ".dic");

  std::size_t roots = 0, forms = 0, seen = 0;
  std::vector<std::string> notWords, notStemmed;
  std::vector<std::string> expanded;
  affixes.ForEachRoot(dic, [&](const HunspellRoot& root) {
    if (seen++ % every != 0 || !affixes.IsWord(root)) return;
    ++roots;
    expanded.clear();
    affixes.Expand(root, expanded);
    const std::string rootUtf8 = Cp1251ToUtf8(root.word);
    for (const std::string& form : expanded) {
      ++forms;
      const std::string word = Cp1251ToUtf8(form);
      if (!hunspell.spell(word)) {
        notWords.push_back(rootUtf8 + " -> " + word);
        continue;
      }
      const std::vector<std::string> stems = hunspell.stem(word);
      if (std::find(stems.begin(), stems.end(), rootUtf8) == stems.end()) notStemmed.push_back(rootUtf8 + " -> " + word);
    }
  });
  ::testing::Test::RecordProperty("roots", static_cast<int>(roots));
  ::testing::Test::RecordProperty("forms", static_cast<int>(forms));
  EXPECT_GT(roots, 500u);
  EXPECT_GT(forms, roots);
  EXPECT_EQ(notWords, std::vector<std::string>{}) << language;
  EXPECT_EQ(notStemmed, std::vector<std::string>{}) << language;
}

TEST(HunspellCheck, EnglishFormsAreHunspellsOwn) { CheckSample("en_US", 29); }
TEST(HunspellCheck, RussianFormsAreHunspellsOwn) { CheckSample("ru_RU", 53); }

}  // namespace
}  // namespace trovik

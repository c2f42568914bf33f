#include "reverse_index.h"

#include <gtest/gtest.h>

#include "cp1251.h"
#include "dictd_fixture.h"

namespace trovik {
namespace {

std::vector<Block> Blocks(std::string_view body) {
  FixCounts fixes;
  return RebuildEntry(body, fixes).blocks;
}

std::vector<std::string> Items(std::string_view body) {
  std::vector<std::string> out;
  for (const auto& item : TranslationItems(Blocks(body)))
    out.push_back(Cp1251ToUtf8(item.text) + " " + std::to_string(item.sense) + "." + std::to_string(item.position));
  return out;
}

TEST(ReverseIndexTest, TakesTranslationsBeforeTheFirstExample) {
  EXPECT_EQ(Items("cat\n   [kæt]\n   1) _зоол. кот; кошка (домашняя); tom cat кот\n   2) кошка (плеть), бич\n"),
            (std::vector<std::string>{"кот 0.0", "кошка 0.1", "кошка 1.0", "бич 1.1"}));
  // Labels, asides and cross-references carry no item; a chunk with "=" ends the sense.
  EXPECT_EQ(Items("x\n   _n. (_сокр. от y) _ам. = z; не это\n   1. _v. идти!, ходить {ср. 1}\n"),
            (std::vector<std::string>{"идти 0.0", "ходить 0.1"}));
  // Sub-senses translate an example when their parent has one, else the headword.
  EXPECT_EQ(Items("bank\n   1) банк; blood bank\n      а) донорский пункт\n   2) запас\n      а) резерв\n"),
            (std::vector<std::string>{"банк 0.0", "запас 1.0", "резерв 2.0"}));
}

TEST(ReverseIndexTest, RanksByPositionThenLengthAndSpellsYoBothWays) {
  ReverseIndex index;
  index.Add("pussycat", Blocks("pussycat\n   _n. кошка\n"));
  index.Add("cat", Blocks("cat\n   1) кот; кошка\n"));
  index.Add("grapnel", Blocks("grapnel\n   1) якорь; крюк; кошка\n"));
  index.Add("drag", Blocks("drag\n   1) тяга\n   2) кошка\n"));
  index.Add("hedgehog", Blocks("hedgehog\n   _n. ёж\n"));
  std::size_t yo = 0;
  std::vector<std::string> lines;
  for (const auto& l : index.Lines(yo)) lines.push_back(test::Readable(l));
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(yo, 1u);
  EXPECT_EQ(lines, (std::vector<std::string>{"еж  {ёж} hedgehog", "кот  cat", "кошка  cat; pussycat; grapnel; drag",
                                             "крюк  grapnel", "тяга  drag", "якорь  grapnel", "ёж  hedgehog"}));
}

TEST(ReverseIndexTest, CapsTheHeadwordsOfAnItem) {
  ReverseIndex index;
  for (int i = 0; i < 15; ++i) index.Add("w" + std::to_string(i), Blocks("w\n   _n. слово\n"));
  std::size_t yo = 0;
  const auto lines = index.Lines(yo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ';') + 1, static_cast<long>(ReverseIndex::kMaxWords));
}

}  // namespace
}  // namespace trovik

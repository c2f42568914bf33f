#include "entry_split.h"

#include <gtest/gtest.h>

#include <string>


namespace trovik {
namespace {

struct SplitCase {
  const char* line;
  const char* head;
  const char* article;
};

class SplitEntryLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitEntryLineTest, CutsHeadAndArticle) {
  const SplitCase& c = GetParam();
  const EntryParts parts = SplitEntryLine(c.line);
  EXPECT_EQ(parts.head, c.head);
  EXPECT_EQ(parts.article, c.article);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitEntryLineTest,
    testing::Values(
        // Through the first "]" when a "[" comes before it.
        SplitCase{"cat  [kat] _n. 1) feline", "cat  [kat]", " _n. 1) feline"},
        // The first "[" stands in the article: the head still runs to the first "]".
        SplitCase{"tea  cup (a [sic] b)", "tea  cup (a [sic]", " b)"},
        // Otherwise the headword before the gap; the article starts after the gap.
        SplitCase{"dog  _n. 1) hound", "dog", "_n. 1) hound"},
        SplitCase{"a]b [c  d", "a]b [c", "d"},    // "]" before the first "["
        SplitCase{"x [y  z", "x [y", "z"},        // "[" without "]"
        SplitCase{"word  text", "word", "text"},  // neither
        SplitCase{"x  ", "x", ""},                // nothing after the gap
        // An underscore in the head cuts it and starts the article there.
        SplitCase{"run _v.  1) go", "run ", "_v.  1) go"},
        SplitCase{"so  x_y [a] b", "so  x", "_y [a] b"},
        // No gap, or a gap at the very start: no head and no article.
        SplitCase{"nogap here", "", ""}, SplitCase{"  lead", "", ""}, SplitCase{"", "", ""}));

TEST(SplitEntryLineTest, TakesWholeArticlesUpToTheBound) {
  const std::string whole(20000, 'y');  // longer than the longest entry of the dictionary
  EXPECT_EQ(SplitEntryLine("w  " + whole).article, whole);
  const std::string tail(kMaxArticle + 5, 'y');
  EXPECT_EQ(SplitEntryLine("w  " + tail).article, tail.substr(0, kMaxArticle));
  EXPECT_EQ(SplitEntryLine("w  [k]" + tail).article, tail.substr(0, kMaxArticle));
  // From an underscore the length stays the same, counted from the underscore.
  EXPECT_EQ(SplitEntryLine("w _" + tail + "  z").article, ("_" + tail).substr(0, kMaxArticle));
}

}  // namespace
}  // namespace trovik

/*
 * Checks MarkOccurrences, which wraps every case-insensitive match of a search text in "@`" and
 * "`@". Fixed cases cover overlap, spaces, markers, Cyrillic letters and empty inputs, and a
 * random test compares it with a stepwise reference.
 */
#include "find_in_item.h"

#include <gtest/gtest.h>

#include <string>

#include "stepwise_forms.h"

namespace trovik {
namespace {

struct FindCase {
  const char* text;
  const char* search;
  const char* marked;
};

class MarkOccurrencesTest : public testing::TestWithParam<FindCase> {};

TEST_P(MarkOccurrencesTest, Marks) {
  EXPECT_EQ(MarkOccurrences(GetParam().text, GetParam().search), GetParam().marked);
}

// Matches are taken left to right and each one uses up its characters, so "aaa" with "aa" marks
// only the first two; an empty search, a search longer than the text, or an empty text returns the
// text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkOccurrencesTest,
    testing::Values(FindCase{"Cat and cat, CAT.", "cat", "@`Cat`@ and @`cat`@, @`CAT`@."},
                    FindCase{"aaaa", "aa", "@`aa`@@`aa`@"},  // no overlaps
                    FindCase{"aaa", "aa", "@`aa`@a"},
                    FindCase{"aab aaab", "aab", "@`aab`@ a@`aab`@"},
                    FindCase{"a b", "a ", "@`a `@b"},  // the search text is not trimmed
                    FindCase{"\xCA\xEE\xF8\xEA\xE0 \xEA\xCE\xD8\xCA\xC0", "\xEA\xEE\xF8\xEA\xE0",
                             "@`\xCA\xEE\xF8\xEA\xE0`@ @`\xEA\xCE\xD8\xCA\xC0`@"},  // Cyrillic case
                    FindCase{"a [k] b", "[k]", "a @`[k]`@ b"},  // markers are inserted as found
                    FindCase{"a@b", "@", "a@`@`@b"},
                    FindCase{"abc", "", "abc"}, FindCase{"abc", "x", "abc"},
                    FindCase{"abc", "abcd", "abc"}, FindCase{"", "a", ""},
                    FindCase{"line\nline", "E\nL", "lin@`e\nl`@ine"}));

// Runs 3000 generated pairs through both MarkOccurrences and test::StepwiseMarkOccurrences, built
// by MixedTexts from the listed characters.
TEST(MarkOccurrencesTest, EqualsTheRebuildLoop) {
  test::MixedTexts texts("aAbB\xE0\xC0 ", 777);
  for (int round = 0; round < 3000; ++round) {
    // Text lengths cycle from 0 to 29 and search lengths from 0 to 3, so every fourth round tries
    // an empty search.
    const std::string text = texts.Next(static_cast<std::size_t>(round % 30));
    const std::string search = texts.Next(static_cast<std::size_t>(round % 4));
    ASSERT_EQ(MarkOccurrences(text, search), test::StepwiseMarkOccurrences(text, search))
        << '"' << text << "\" / \"" << search << '"';
  }
}

}  // namespace
}  // namespace trovik

#include "find_in_item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cp1251.h"
#include "text_rules.h"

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

// The marking as described: rebuild the text around each occurrence and search again
// behind the closing mark.
std::string ReferenceMark(std::string text, std::string_view search) {
  const std::string q = UpperCp1251(search);
  std::size_t done = 0;
  while (done < text.size()) {
    const std::size_t at = Pos(q, UpperCp1251(text).substr(done));
    if (at == 0) break;
    const std::size_t m = done + at;
    text = text.substr(0, m - 1) + "@`" + text.substr(m - 1, q.size()) + "`@" +
           text.substr(m - 1 + q.size());
    done = m + q.size() + 3;
  }
  return text;
}

TEST(MarkOccurrencesTest, EqualsTheRebuildLoop) {
  const std::string alphabet = "aAbB\xE0\xC0 ";
  std::uint32_t seed = 777;
  auto next = [&](std::size_t length) {
    std::string s;
    for (std::size_t k = 0; k < length; ++k) {
      seed = seed * 1664525u + 1013904223u;
      s += alphabet[(seed >> 16) % alphabet.size()];
    }
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string text = next(static_cast<std::size_t>(round % 30));
    const std::string search = next(static_cast<std::size_t>(round % 4));
    ASSERT_EQ(MarkOccurrences(text, search), ReferenceMark(text, search))
        << '"' << text << "\" / \"" << search << '"';
  }
}

}  // namespace
}  // namespace trovik

/*
 * Checks PreMarkArticle, which rewrites an article in place. An underscore label ending in "."
 * becomes "@label@", and one ending at a space becomes "`label `". A number closed by ")" at the
 * start or after a space gets grave accents, and braces become parentheses. Worked cases and edge
 * cases fix the expected output, and random and long texts are compared with
 * test::StepwisePreMark.
 */
#include "premark.h"

#include <gtest/gtest.h>

#include <string>

#include "stepwise_forms.h"
#include "text_rules.h"

namespace trovik {
namespace {

// Takes the text by value because PreMarkArticle changes its argument.
std::string Marked(std::string text) {
  PreMarkArticle(text);
  return text;
}

struct PreMarkCase {
  const char* input;
  const char* output;
};

class PreMarkArticleTest : public testing::TestWithParam<PreMarkCase> {};

TEST_P(PreMarkArticleTest, Marks) { EXPECT_EQ(Marked(GetParam().input), GetParam().output); }

// In "_n 1) cat" the label takes the space, so "1)" no longer follows one and stays plain; in
// "1)2) x" only the first number is marked.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PreMarkArticleTest,
    testing::Values(PreMarkCase{"_n. cat; 1) cat 2) tomcat", "@n.@ cat; `1)` cat `2)` tomcat"},
                    PreMarkCase{"1) one; 2) two", "`1)` one; `2)` two"},
                    PreMarkCase{"12) twelve", "`12)` twelve"},  //
                    PreMarkCase{"3)", "`3)`"},                  //
                    PreMarkCase{"a 1) b", "a `1)` b"},          //
                    PreMarkCase{"a 1)b", "a `1)`b"},            //
                    PreMarkCase{"_pl wives", "`pl `wives"},
                    PreMarkCase{"see_also x", "see`also `x"},
                    PreMarkCase{"_adj. _attr. big", "@adj.@ @attr.@ big"},
                    PreMarkCase{"_ab _cd. e", "`ab `@cd.@ e"},
                    PreMarkCase{"{see} _v. 1) go", "(see) @v.@ `1)` go"},
                    PreMarkCase{"_x{y}. z", "@x{y}.@ z"},
                    PreMarkCase{"a1) b 2) d", "a1) b `2)` d"},  //
                    PreMarkCase{"(1) x", "(1) x"},
                    PreMarkCase{"1) a 0) b -2) e 2a) d", "`1)` a 0) b -2) e `2a)` d"},
                    PreMarkCase{"_n 1) cat", "`n `1) cat"},  //
                    PreMarkCase{"1)2) x", "`1)`2) x"},       //
                    PreMarkCase{"_n", "_n"}));

// The trailing comments name the scanner state each case drives.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PreMarkArticleTest,
    testing::Values(PreMarkCase{"", ""},
                    PreMarkCase{"a_b_c. d", "a_b@c.@ d"},    // only the later underscore
                    PreMarkCase{"_a)b. 1) c", "@a)b.@ `1)` c"},  // ")" unexamined while open
                    PreMarkCase{"a ) 1) b", "a ) `1)` b"},   // empty candidate is no number
                    PreMarkCase{") 1) b", ") `1)` b"},       // ")" at 1 keeps firstParen on
                    PreMarkCase{"x +3) y", "x `+3)` y"},     // a sign counts
                    PreMarkCase{"ab)1) d", "ab)1) d"},       // first ")" spends firstParen
                    PreMarkCase{"x\t1) y", "x\t1) y"},       // only 0x20 is a space
                    PreMarkCase{"a 0)1) b", "a 0)1) b"},     // same space, first ")" ends the number
                    PreMarkCase{"a 1)) b", "a `1)`) b"},     // marked ")" read again, nothing more
                    PreMarkCase{"{_a}. b", "(@a}.@ b"}));    // braces stay while a label is open

// Texts of 0 to 39 characters are drawn from the characters that start or end each rule, so random
// mixes reach the edge cases.
TEST(PreMarkArticleTest, EqualsTheInPlacePassOnMixedTexts) {
  test::MixedTexts texts("  _.)){}1209a-+\t", 12345);
  for (int round = 0; round < 3000; ++round) {
    const std::string text = texts.Next(static_cast<std::size_t>(round % 40));
    ASSERT_EQ(Marked(text), test::StepwisePreMark(text)) << '"' << text << '"';
  }
}

TEST(PreMarkArticleTest, KeepsEveryCharacterOfALongText) {
  std::string text;
  // Alternates 10000 plain chunks with 10000 chunks that each grow by three characters: "_n." to
  // "@n.@" adds one and "1)" to "`1)`" adds two, while "{x}" to "(x)" keeps its size.
  for (int k = 0; k < 20000; ++k) text += k % 2 ? "_n. {x} 1) " : " 00000))))) ";
  const std::string marked = Marked(text);
  EXPECT_EQ(marked, test::StepwisePreMark(text));
  // That gives 3 × 10000 extra characters, so a dropped or duplicated character shows up in the
  // size.
  EXPECT_EQ(marked.size(), text.size() + 3 * 10000);
}

}  // namespace
}  // namespace trovik

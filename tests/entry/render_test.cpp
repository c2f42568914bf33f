#include "render.h"

#include <gtest/gtest.h>

#include <string>

namespace trovik {
namespace {

constexpr ColorScheme kColors = ColorScheme::Light();
constexpr PaneStyle kUpper = kHeadPaneStyle;
constexpr PaneStyle kLower = kArticlePaneStyle;

// A run as "text:" + font (V or P) + charset + colour (T text, A accent, P phonetic,
// W window text) + "b" and "i" when bold and italic; runs joined by "|".
std::string Describe(const std::vector<StyledRun>& runs, int size) {
  std::string out;
  for (const StyledRun& r : runs) {
    EXPECT_EQ(r.size, size) << "every run has the pane's size";
    if (!out.empty()) out += '|';
    out += r.text + ':';
    out += r.font == kTextFont ? 'V' : r.font == kPhoneticFont ? 'P' : '?';
    out += std::to_string(r.charset);
    out += r.color == kColors.TextColor       ? 'T'
           : r.color == kColors.AccentColor   ? 'A'
           : r.color == kColors.PhoneticColor ? 'P'
           : r.color == kWindowText           ? 'W'
                                              : '?';
    if (r.bold) out += 'b';
    if (r.italic) out += 'i';
  }
  return out;
}

std::string Rendered(std::string text, PaneStyle pane) {
  return Describe(RenderMarkedText(text, pane, kColors), pane.fontSize);
}

struct RenderCase {
  bool upper;
  const char* input;
  const char* runs;
};

class RenderMarkedTextTest : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderMarkedTextTest, Runs) {
  const RenderCase& c = GetParam();
  EXPECT_EQ(Rendered(c.input, c.upper ? kUpper : kLower), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderMarkedTextTest,
    testing::Values(
        // The upper pane starts bold; the first grave accent keeps it, the second ends it.
        RenderCase{true, "cat [kat]", "cat :V1Tb|[kat]:P0Pb| :V1Tb"},
        RenderCase{true, "a`b`c", "a:V1Tb|b:V1Tb|c:V1T"},
        RenderCase{false, "x\\y\\z", "x:V1T|y:V1Ti|z:V1T"},
        RenderCase{false, "a`b", "a:V1T|b:V1Tb"},  // odd count: bold to the end
        // Markers at the start or in a row start no empty run.
        RenderCase{false, "`bold", "bold:V1Tb"}, RenderCase{false, "``x", "x:V1T"},
        RenderCase{false, "@`Cat`@ and", "Cat:V1Ab| and:V1T"},
        // "@" toggles between the accent colour and the text colour.
        RenderCase{false, "@a@b@c", "a:V1A|b:V1T|c:V1A"},
        // "]" brings back the colour from before "["; style survives a transcription.
        RenderCase{false, "@a[k]b", "a:V1A|[k]:P0P|b:V1A"},
        RenderCase{false, "`a[k]b`c", "a:V1Tb|[k]:P0Pb|b:V1Tb|c:V1T"},
        RenderCase{false, "a]b", "a]:V1T|b:V1W"},  // "]" without "[": window-text colour
        RenderCase{false, "]", "]:V1T| :V1W"},
        RenderCase{false, "[a[b]c", "[a:P0P|[b]:P0P|c:V1P"},  // nested "[" saves PhoneticColor
        RenderCase{false, "[abc", "[abc:P0P"},
        // Conversions and trimming.
        RenderCase{false, "{x}", "(x):V1T"}, RenderCase{false, "a|b", "a\nb:V1T"},
        RenderCase{false, "x|", "x\n:V1T"}, RenderCase{false, " \t|x ", "\nx:V1T"},
        RenderCase{false, " \t a  b\r\n", "a  b:V1T"},
        RenderCase{false, "", ""}, RenderCase{false, " \x01\t\n ", ""}));

TEST(RenderMarkedTextTest, LeavesTheConvertedTextInWorkText) {
  std::string text = "  {a}|[k]\t";
  RenderMarkedText(text, kLower, kColors);
  EXPECT_EQ(text, "(a)\n[k] ");
}

TEST(RenderMarkedTextTest, PlainTextJoinsTheRunsWithoutMarkers) {
  std::string text = "@n.@ `1)` \\cat\\ [k]";
  EXPECT_EQ(PlainText(RenderMarkedText(text, kLower, kColors)), "n. 1) cat [k] ");
}

TEST(ReplaceCharsWithMapTest, LaterPairsSeeEarlierResults) {
  std::string text = "abcab";
  ReplaceCharsWithMap(text, "ab", "bc");
  EXPECT_EQ(text, "ccccc");
  ReplaceCharsWithMap(text, "c", "|");
  EXPECT_EQ(text, "|||||");
}

}  // namespace
}  // namespace trovik

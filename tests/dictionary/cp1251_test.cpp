/*
 * Tests the conversion between the single-byte code page and UTF-8 in both directions, and the
 * upper and lower case mapping on code page bytes. Expected text is mostly written as UTF-8 and
 * converted, so each test reads as ordinary letters.
 */
#include "cp1251.h"

#include <gtest/gtest.h>

namespace trovik {
namespace {

TEST(Cp1251, EveryByteSurvivesARoundTripThroughUtf8) {
  // Byte 0 is not tested; every other byte must decode to some character that encodes back to the
  // same byte.
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Cp1251, DecodesTheCodePage) {
  EXPECT_EQ(Cp1251ToUtf8("\xEA\xEE\xF8\xEA\xE0"), "кошка");
  EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\x96"), "Ёё№–");
  EXPECT_EQ(Utf8ToCp1251("ёж Ї"), "\xB8\xE6 \xAF");
}

TEST(Cp1251, CharactersTheCodePageLacksBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("kæt"), "k?t");
  EXPECT_EQ(Utf8ToCp1251("a\xFF" "b"), "a?b");          // malformed byte
  EXPECT_EQ(Utf8ToCp1251("\xE2\x82"), "??");            // sequence cut short
  EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), "??");            // overlong "/"
  EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80!"), "?!");   // outside the BMP
}

TEST(Cp1251, CaseMappingCoversTheWholeCodePage) {
  EXPECT_EQ(LowerCp1251(Utf8ToCp1251("ABC АБВЯ Ё ЂЃЉЊЌЋЏЎЈҐЄЇІЅ xyz 1-'")),
            Utf8ToCp1251("abc абвя ё ђѓљњќћџўјґєїіѕ xyz 1-'"));
  EXPECT_EQ(UpperCp1251(Utf8ToCp1251("abc абвя ё ђѓљњќћџўјґєїіѕ µ")),
            Utf8ToCp1251("ABC АБВЯ Ё ЂЃЉЊЌЋЏЎЈҐЄЇІЅ µ"));
}

}  // namespace
}  // namespace trovik

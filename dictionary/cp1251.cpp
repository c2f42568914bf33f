/*
 * Converts between Windows-1251 bytes, Unicode code points and UTF-8. Bytes below 0x80 are ASCII,
 * and 0xC0..0xFF map by arithmetic onto the contiguous Cyrillic block U+0410..U+044F. Only the 64
 * bytes in between go through kHigh, in both directions. UTF-8 decoding is strict and
 * resynchronises one byte at a time, so one bad byte costs one '?' rather than the rest of the
 * text. Whole-text case mapping and ё folding build on the header's inline tables.
 */
#include "cp1251.h"

#include <array>

namespace trovik {
namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};


}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return char32_t{0x0410} + (byte - 0xC0u);
  return kHigh[byte - 0x80u];
}

char UnicodeToCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  // Arithmetic inverse of the 0xC0 range: U+0430 gives 0xC0 + 0x20 = 0xE0. Other code points fall
  // through to a linear scan of the 64 table entries.
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values past U+10FFFF have no UTF-8 form, so they are replaced before encoding.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+0430: 0x430 >> 6 = 0x10 gives lead byte 0xD0, and 0x430 & 0x3F = 0x30 gives 0xB0.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Letters take two UTF-8 bytes, but some table characters take three, so this is a starting
  // size, not a bound.
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// The caller must keep pos < text.size(); Utf8ToCp1251's loop does.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1, cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2, cp = b0 & 0x0Fu;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3, cp = b0 & 0x07u;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // The last continuation byte would lie past the end: with size 2, pos 0 and extra 2, the check 2
  // >= 2 rejects it.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {  // cut short
    ++pos;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = byte(pos + k);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so "\xD0A" decodes as U+FFFD and then 'A'.
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // kMin is indexed by the continuation count: E0 80 80 decodes to 0, which is below 0x800, so it
  // is rejected.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // U+FFFD is outside ASCII, the Cyrillic block and the table, so every malformed sequence ends up
  // as '?'.
  for (std::size_t pos = 0; pos < text.size();) out += UnicodeToCp1251(DecodeUtf8(text, pos));
  return out;
}


std::string LowerCp1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerCp1251(c);
  return out;
}

std::string UpperCp1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperCp1251(c);
  return out;
}

std::string WithoutYo(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only these two bytes change; every other byte, including other letters, is kept.
    if (c == '\xB8') c = '\xE5';  // ё -> е
    if (c == '\xA8') c = '\xC5';  // Ё -> Е
  }
  return out;
}

}  // namespace trovik

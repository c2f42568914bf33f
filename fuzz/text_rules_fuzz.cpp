// ParseIndex and the replacement behind NormalizeKey, on any text.
// Input: find "\n" replacement "\n" source (missing parts are empty).
#include <charconv>

#include "cp1251.h"
#include "fuzz_check.h"
#include "stepwise_forms.h"
#include "text_rules.h"

using namespace trovik;

namespace {

// Space, or any byte from tab through carriage return (9 to 13).
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// ParseIndex computed another way: the value of the digits modulo 2^32, which the last
// 32 digits decide (10^32 is a multiple of 2^32), read as two from_chars pieces.
std::int32_t WrappedValue(std::string_view text) {
  // Empty text must give -1; the LeadingInteger check below expects 0 for it instead.
  if (text.empty()) return -1;
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // At most one sign, read after the leading blanks; "-" sets `negative`.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  std::string_view digits = text.substr(i, end - i);
  // For example, "12345678901234567890" has 20 digits: `split` is 4, `high` is 1234 and `low` is
  // 5678901234567890, so `value` is high times 10^16 plus low, which fits in 128 bits.
  if (digits.size() > 32) digits = digits.substr(digits.size() - 32);
  const std::size_t split = digits.size() > 16 ? digits.size() - 16 : 0;
  unsigned long long high = 0, low = 0;
  // With no digits, from_chars fails and leaves `high` (or `low`) at 0, so "+" or "abc" gives 0.
  std::from_chars(digits.data(), digits.data() + split, high);
  std::from_chars(digits.data() + split, digits.data() + digits.size(), low);
  unsigned __int128 value = static_cast<unsigned __int128>(high) * 10000000000000000ull + low;
  auto wrapped = static_cast<std::uint32_t>(value);
  // Negation wraps modulo 2^32: "-1" gives 0xFFFFFFFF, which reads back as -1.
  if (negative) wrapped = 0u - wrapped;
  return static_cast<std::int32_t>(wrapped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  const std::string_view whole = rest;
  const std::string_view find = fuzz::TakeLine(rest);
  const std::string_view replacement = fuzz::TakeLine(rest);
  const std::string_view source = rest;

  // The whole input, the find line and the source each go through both number checks.
  for (const std::string_view text : {whole, find, source}) {
    FUZZ_CHECK(ParseIndex(text) == WrappedValue(text));
    FUZZ_CHECK(LeadingInteger(text) == (text.empty() ? 0 : ParseIndex(text)));
  }

  if (source.size() <= 20000) {  // the step-by-step form is quadratic
    FUZZ_CHECK(ReplaceAll(source, find, replacement) ==
               test::StepwiseReplaceAll(source, find, replacement));
    const std::string lower = LowerCp1251(source);
    // NormalizeKey must equal lowering with the CP1251 table, then dropping every "-" and then
    // every "'".
    FUZZ_CHECK(NormalizeKey(source) ==
               test::StepwiseReplaceAll(test::StepwiseReplaceAll(lower, "-", ""), "'", ""));
  }

  const std::string key = NormalizeKey(source);
  FUZZ_CHECK(key.size() <= source.size());
  FUZZ_CHECK(LowerCp1251(key) == key);
  if (source.size() <= kWindow) FUZZ_CHECK(key.find_first_of("-'") == std::string::npos);
  const std::string_view trimmed = Trim(source);
  // Trim leaves no byte at or below 0x20 at either end of a text that is not empty.
  if (!trimmed.empty()) {
    FUZZ_CHECK(static_cast<unsigned char>(trimmed.front()) > 0x20);
    FUZZ_CHECK(static_cast<unsigned char>(trimmed.back()) > 0x20);
  }
  return 0;
}

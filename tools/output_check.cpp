/*
 * Checks the importer's output in three ways: the form of one line (paired markers,
 * transcriptions, braces), whether a line kept every word and transcription of its source entry,
 * and whether lines follow LineOrder. Markers pair in sequence, the first with the second and the
 * third with the fourth, and each pair's inner text must pass a test. The word checks compare
 * sorted lists, so they count repeats but not order.
 */
#include "output_check.h"

#include <algorithm>
#include <optional>

#include "cp1251.h"
#include "english_phrase.h"
#include "markup.h"
#include "sort_key.h"
#include "text_rules.h"

namespace trovik {
namespace {

bool IsWordByte(unsigned char c) {
  return IsLatinLetter(static_cast<char>(c)) || IsRussianLetter(static_cast<char>(c)) || (c >= '0' && c <= '9');
}

bool IsNumberMark(std::string_view inner) {
  if (inner.empty()) return false;
  // Only the letters I, V and X, as in "II", pass without a closing mark.
  if (inner.find_first_not_of("IVX") == std::string_view::npos) return true;  // homonym
  const std::size_t digits = inner.find_first_not_of("0123456789");
  // Digits followed by exactly one "." or ")": "12)" gives digits 2 and size 3 and passes; for
  // "12" the result is npos, whose sum with 1 wraps to 0 and fails.
  return digits > 0 && digits + 1 == inner.size() && (inner.back() == '.' || inner.back() == ')');
}

// An English phrase set apart: nothing but what the importer takes for one.
bool IsEnglishPhrase(std::string_view inner) { return !inner.empty() && EnglishPhraseLength(inner) == inner.size(); }

// Every `marker` of the line has a partner, and each pair encloses what `fits` accepts.
template <class Fits>
bool PairsEnclose(std::string_view line, char marker, Fits fits) {
  for (std::size_t p = line.find(marker); p != std::string_view::npos; p = line.find(marker, p + 1)) {
    const std::size_t q = line.find(marker, p + 1);
    if (q == std::string_view::npos || !fits(line.substr(p + 1, q - p - 1))) return false;
    // Jumping to q makes each marker close the pair opened before it, so "`a` `b`" tests "a" and
    // "b", never the space between.
    p = q;
  }
  return true;
}

}  // namespace

std::vector<std::string> LineFormProblems(std::string_view line) {
  std::vector<std::string> problems;
  if (HeadwordGap(line) < 2) problems.emplace_back("no headword gap at position 2 or later");
  if (line.find(kAccentMarker) != std::string_view::npos) problems.emplace_back("an \"@\"");
  const auto numberOrHeading = [](std::string_view inner) { return IsNumberMark(inner) || IsEnglishPhrase(inner); };
  if (!PairsEnclose(line, kBoldMarker, numberOrHeading))
    problems.emplace_back("a grave accent that marks no number or heading");
  if (!PairsEnclose(line, kItalicMarker, IsEnglishPhrase)) problems.emplace_back("a backslash that marks no English phrase");
  const char brackets[] = {kTranscriptionOpen, kTranscriptionClose};
  const std::string_view bracket(brackets, 2);
  for (std::size_t p = line.find_first_of(bracket); p != std::string_view::npos;) {
    // A "]" found first is a close with no open, and it is caught through q == p.
    const std::size_t q = line[p] == kTranscriptionOpen ? line.find_first_of(bracket, p + 1) : p;
    // Also rejected: a second "[" before any "]", an empty "[]", and a space inside; only one such
    // problem is reported per line.
    if (q == std::string_view::npos || q == p || line[q] != kTranscriptionClose || q == p + 1 ||
        line.substr(p, q - p).find(' ') != std::string_view::npos) {
      problems.emplace_back("square brackets that enclose no transcription");
      break;
    }
    p = line.find_first_of(bracket, q + 1);
  }
  int depth = 0;
  for (char c : line) {
    depth += c == kAsideOpen ? 1 : c == kAsideClose ? -1 : 0;
    // Stopping at the first excess "}" keeps the depth negative, so "}{" is reported even though
    // its counts match.
    if (depth < 0) break;
  }
  if (depth != 0) problems.emplace_back("unbalanced braces");
  return problems;
}

std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == kTranscriptionOpen) {  // a transcription is checked as a whole, not as words
      const std::size_t close = text.find(kTranscriptionClose, i);
      i = close == std::string_view::npos ? text.size() : close + 1;
      continue;
    }
    if (!IsWordByte(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && IsWordByte(static_cast<unsigned char>(text[j]))) ++j;
    words.push_back(text.substr(i, j - i));
    i = j;
  }
  return words;
}

std::vector<std::string_view> TranscriptionsOf(std::string_view text) {
  std::vector<std::string_view> found;
  for (std::size_t p = text.find(kTranscriptionOpen); p != std::string_view::npos;
       p = text.find(kTranscriptionOpen, p + 1)) {
    // Each "[" takes the first "]" after it; the scan stops at the first "[" that has none.
    const std::size_t q = text.find(kTranscriptionClose, p);
    if (q == std::string_view::npos) break;
    found.push_back(text.substr(p, q - p + 1));
  }
  return found;
}

std::vector<std::string> MissingFromLine(std::string_view line, std::vector<std::string_view> sourceWords,
                                         std::vector<std::string_view> sourceTranscriptions) {
  std::vector<std::string> missing;
  auto compare = [&](std::vector<std::string_view> have, std::vector<std::string_view> need, const char* what) {
    std::sort(have.begin(), have.end());
    std::sort(need.begin(), need.end());
    std::vector<std::string_view> lost;
    // set_difference on sorted lists keeps repeats: a source with "cat" twice and a line with it
    // once reports one "cat". Extra words in the line are never reported.
    std::set_difference(need.begin(), need.end(), have.begin(), have.end(), std::back_inserter(lost));
    for (std::string_view w : lost) missing.push_back(std::string(what) + " \"" + std::string(w) + "\"");
  };
  const std::size_t gap = HeadwordGap(line);
  // The order check sees only the article after the headword gap, or the whole line when there is
  // no gap.
  const std::vector<std::string_view> article = WordsOf(gap >= 2 ? line.substr(gap + 1) : line);
  // Taken before sourceWords is moved away below, and reported only when nothing is missing.
  const bool inOrder = article == sourceWords;
  compare(WordsOf(line), std::move(sourceWords), "word");
  compare(TranscriptionsOf(line), std::move(sourceTranscriptions), "transcription");
  if (missing.empty() && !inOrder) missing.emplace_back("the words out of their order");
  return missing;
}

std::size_t FirstOutOfOrder(const std::vector<std::string>& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (LineOrder(lines[i]) < LineOrder(lines[i - 1])) return i;
  return lines.size();
}

std::size_t PlainAfterVariant(const std::vector<std::string>& lines) {
  std::size_t count = 0;
  std::optional<LineOrder> first;  // the first line of the current key
  for (const std::string& l : lines) {
    LineOrder line(l);
    // Each line is compared with the first line of its run of equal keys: "we'll" (rank 1)
    // followed by "well" (rank 0) counts 1.
    if (!first || line.key != first->key) first = std::move(line);
    else if (line.spelling == 0 && first->spelling != 0) ++count;
  }
  return count;
}

}  // namespace trovik

#include "output_check.h"

#include <algorithm>

#include "markup.h"
#include "sort_key.h"
#include "text_rules.h"

namespace trovik {
namespace {

bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0xC0 ||
         c == 0xA8 || c == 0xB8;
}

bool IsNumberMark(std::string_view inner) {
  if (inner.empty()) return false;
  if (inner.find_first_not_of("IVX") == std::string_view::npos) return true;  // homonym
  const std::size_t digits = inner.find_first_not_of("0123456789");
  return digits > 0 && digits + 1 == inner.size() && (inner.back() == '.' || inner.back() == ')');
}

}  // namespace

std::vector<std::string> LineFormProblems(std::string_view line) {
  std::vector<std::string> problems;
  if (HeadwordGap(line) < 2) problems.emplace_back("no headword gap at position 2 or later");
  if (line.find(kItalicMarker) != std::string_view::npos) problems.emplace_back("a backslash");
  if (line.find(kAccentMarker) != std::string_view::npos) problems.emplace_back("an \"@\"");
  for (std::size_t p = line.find(kBoldMarker); p != std::string_view::npos;) {
    const std::size_t q = line.find(kBoldMarker, p + 1);
    if (q == std::string_view::npos || !IsNumberMark(line.substr(p + 1, q - p - 1))) {
      problems.emplace_back("a grave accent that marks no number");
      break;
    }
    p = line.find(kBoldMarker, q + 1);
  }
  const char brackets[] = {kTranscriptionOpen, kTranscriptionClose};
  const std::string_view bracket(brackets, 2);
  for (std::size_t p = line.find_first_of(bracket); p != std::string_view::npos;) {
    const std::size_t q = line[p] == kTranscriptionOpen ? line.find_first_of(bracket, p + 1) : p;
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
    std::set_difference(need.begin(), need.end(), have.begin(), have.end(), std::back_inserter(lost));
    for (std::string_view w : lost) missing.push_back(std::string(what) + " \"" + std::string(w) + "\"");
  };
  compare(WordsOf(line), std::move(sourceWords), "word");
  compare(TranscriptionsOf(line), std::move(sourceTranscriptions), "transcription");
  return missing;
}

std::size_t FirstOutOfOrder(const std::vector<std::string>& lines) {
  std::string previous;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string key = SortKey(lines[i]);
    if (i > 0 && KeyBefore(key, previous)) return i;
    previous = std::move(key);
  }
  return lines.size();
}

}  // namespace trovik

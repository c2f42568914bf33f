#include "premark.h"

#include <string_view>

#include "markup.h"
#include "text_rules.h"

namespace trovik {

// One left-to-right pass. `out` is the part of the text already dealt with and `in` the
// part still to come, so positions of the pass (from 1) are positions in `out`. An
// insertion behind the current character is a marker the pass would only step over,
// and the insertion in front of a sense number goes into `out`, whose tail after the
// latest space is short: the pass stays linear on any input.
void PreMarkArticle(std::string& WorkText) {
  const std::string in = std::move(WorkText);
  std::string out;
  out.reserve(in.size() + in.size() / 8);

  std::size_t lastSpace = 0;       // position of the latest space, 0 for none
  std::size_t openUnderscore = 0;  // position of an unclosed "_", 0 for none
  bool firstParen = true;
  // A ")" examined after the space at `rejectedSpace` was no sense number; every later
  // ")" after that same space has the same leading number (the first ")" ends it), so
  // it is not one either. This keeps long runs of ")" from re-reading the candidate.
  std::size_t rejectedSpace = 0;

  for (const char ch : in) {
    out.push_back(ch);
    const std::size_t i = out.size();

    if (ch == ' ') lastSpace = i;
    if (ch == kLabelStart) {
      openUnderscore = i;  // an earlier open "_" stays an ordinary character
      continue;
    }
    if (openUnderscore != 0) {
      if (ch == '.' || ch == ' ') {
        const char marker = ch == '.' ? kAccentMarker : kBoldMarker;
        out[openUnderscore - 1] = marker;
        out.push_back(marker);
        lastSpace = 0;
        openUnderscore = 0;
      }
      continue;  // while a label is open, ")" and braces are left alone
    }
    if (ch == ')' && ((i > 1 && firstParen) || lastSpace != 0)) {
      firstParen = false;
      if (lastSpace != 0 && lastSpace == rejectedSpace) continue;
      const std::string_view candidate(out.data() + lastSpace, i - 1 - lastSpace);
      if (ParseIndex(candidate) > 0) {
        out.push_back(kBoldMarker);
        out.insert(lastSpace, 1, kBoldMarker);
        lastSpace = 0;
      } else {
        rejectedSpace = lastSpace;
      }
      continue;
    }
    if (ch == kAsideOpen) out.back() = '(';
    else if (ch == kAsideClose) out.back() = ')';
  }
  WorkText = std::move(out);
}

}  // namespace trovik

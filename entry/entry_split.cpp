#include "entry_split.h"

#include "markup.h"
#include "text_rules.h"

namespace trovik {
namespace {

// Position (from 1) of the first `ch` in `text`, 0 when there is none.
std::size_t PosOf(char ch, std::string_view text) { return Pos(std::string_view(&ch, 1), text); }

}  // namespace

EntryParts SplitEntryLine(std::string_view line) {
  const std::size_t sep = HeadwordGap(line);  // the first "  "
  if (sep <= 1) return {};                    // no headword: both panes stay empty

  const std::size_t open = PosOf(kTranscriptionOpen, line);
  const std::size_t close = PosOf(kTranscriptionClose, line);
  std::size_t headLength, articleStart;  // articleStart counts from 1
  if (open != 0 && open < close) {
    headLength = close;  // through the first "]"
    articleStart = close + 1;
  } else {
    headLength = sep - 1;
    articleStart = sep + 2;
  }

  std::string_view head = line.substr(0, headLength);
  if (const std::size_t underscore = PosOf(kLabelStart, head); underscore != 0) {
    // A label in the head belongs to the article; the head starts the line, so the
    // position in the head is the position in the line.
    head = head.substr(0, underscore - 1);
    articleStart = underscore;
  }
  return {head, Copy(line, articleStart, kMaxArticle)};
}

}  // namespace trovik

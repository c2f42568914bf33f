#include "entry_split.h"

#include "text_rules.h"

namespace trovik {

EntryParts SplitEntryLine(std::string_view line) {
  const std::size_t sep = HeadwordGap(line);  // the first "  "
  if (sep <= 1) return {};                    // no headword: both panes stay empty

  const std::size_t open = Pos("[", line);
  const std::size_t close = Pos("]", line);
  std::size_t headLength, articleStart;  // articleStart counts from 1
  if (open != 0 && open < close) {
    headLength = close;  // through the first "]"
    articleStart = close + 1;
  } else {
    headLength = sep - 1;
    articleStart = sep + 2;
  }

  std::string_view head = line.substr(0, headLength);
  if (const std::size_t underscore = Pos("_", head); underscore != 0) {
    // A label in the head belongs to the article; the head starts the line, so the
    // position in the head is the position in the line.
    head = head.substr(0, underscore - 1);
    articleStart = underscore;
  }
  return {head, Copy(line, articleStart, kMaxArticle)};
}

}  // namespace trovik

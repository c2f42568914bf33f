/*
 * Builds a map from label to explanation by reading the labels file with the dictionary's own line
 * splitting and headword rules. It then answers lookups by exact label. Both Load and FromBytes go
 * through FromLines.
 */
#include "label_table.h"

#include <filesystem>

#include "dictionary.h"
#include "text_rules.h"

namespace trovik {

std::string LabelsPathFor(std::string_view dictionaryPath) {
  // A bare file name has an empty parent, so "dict1.txts" gives "labels.txts" in the current
  // folder.
  return (std::filesystem::path(dictionaryPath).parent_path() / "labels.txts").string();
}

LabelTable LabelTable::FromLines(const Dictionary& lines) {
  // The same lines as the dictionary's, so the same rules read them.
  LabelTable table;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view label = Headword(lines[i]);
    if (label.empty()) continue;
    // Skips the label and the two spaces the format puts after it.
    const std::string_view explanation = Trim(lines[i].substr(label.size() + 2));
    // try_emplace keeps the first explanation when a label appears more than once.
    if (!explanation.empty()) table.explanations_.try_emplace(std::string(label), explanation);
  }
  return table;
}

LabelTable LabelTable::FromBytes(std::string_view bytes) { return FromLines(Dictionary::FromBytes(bytes)); }

LabelTable LabelTable::Load(const std::string& path) { return FromLines(Dictionary::Load(path)); }

std::string_view LabelTable::Explain(std::string_view label) const {
  // The returned view points into the table and stays valid while the table lives unchanged.
  const auto it = explanations_.find(std::string(label));
  return it == explanations_.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace trovik

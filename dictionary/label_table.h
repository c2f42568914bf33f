#pragma once
// The explanations of the labels an article uses ("_n.", "_разг."), kept beside the
// dictionary file in "labels.txts": one line per label, the label, two spaces, and what it
// means in English and Russian ("_n.  noun существительное"), Windows-1251.

#include <string>
#include <string_view>
#include <unordered_map>

namespace trovik {

class Dictionary;

/// The labels file that belongs to a dictionary file: "labels.txts" in the same folder.
///
///     LabelsPathFor("DICT/dict1.txts") == "DICT/labels.txts"
std::string LabelsPathFor(std::string_view dictionaryPath);

/// Label -> explanation, as the labels file gives them.
///
///     auto t = LabelTable::FromBytes("_n.  noun \xF1\xF3\xF9.\n");
///     t.Explain("_n.") == "noun \xF1\xF3\xF9."; t.Explain("_v.") == ""
class LabelTable {
 public:
  LabelTable() = default;

  /// Lines as the dictionary file has them: the label is the headword, the explanation
  /// the rest, trimmed. Lines without a headword, or without an explanation, are left out.
  static LabelTable FromBytes(std::string_view bytes);
  /// Reads a labels file; throws FileError when it cannot be read.
  static LabelTable Load(const std::string& path);

  /// The explanation of a label as written ("_n.", "_pl"), or empty when there is none.
  std::string_view Explain(std::string_view label) const;
  std::size_t size() const { return explanations_.size(); }

 private:
  static LabelTable FromLines(const Dictionary& lines);
  std::unordered_map<std::string, std::string> explanations_;
};

}  // namespace trovik

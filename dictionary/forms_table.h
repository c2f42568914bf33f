#pragma once
// The forms table: which headwords an inflected word comes from ("mice" -> "mouse",
// "делаю" -> "делать"). A Windows-1251 text file beside the dictionary, one line per form:
// the form's key, then the key of each headword it comes from (most common first), all
// separated by TAB. Keys are NormalizeKey forms; lines are sorted by the form's key as the
// dictionary is (KeyBefore), so a lookup is a binary search over the bytes.
//
//     mice\tmouse
//     стали\tстать\tсталь

#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// The forms table of a dictionary file: "forms.txts" in the same folder.
/// Example: FormsTablePathFor("DICT/dict1.txts") == "DICT/forms.txts".
std::string FormsTablePathFor(const std::string& dictionaryPath);

/// One line of the table, without its line end. Example: FormsLine("mice", {"mouse"}) == "mice\tmouse".
std::string FormsLine(std::string_view form, const std::vector<std::string>& bases);

/// The form's key of a table line: the text before the first TAB (the whole line without one).
std::string_view FormOfLine(std::string_view line);

/// The bases listed for `key` in a table's bytes, in the table's order; empty when the key
/// is no form there. Any bytes are safe: an unsorted or damaged table may only miss forms.
///
///     FormBases("mice\tmouse\nstudied\tstudy\n", "studied") == {"study"}
std::vector<std::string_view> FormBases(std::string_view table, std::string_view key);

}  // namespace trovik

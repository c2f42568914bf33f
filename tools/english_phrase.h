#pragma once
// English phrases inside the Russian text of an article: the examples ("to go by train
// ехать поездом") and the headings of phrasal verbs and idioms ("go about", then its
// sub-senses). The entry rebuild sets them apart; the Russian half mines the examples.

#include <string_view>
#include <vector>

namespace trovik {

/// A stretch of a piece of article between separators: a ";", or a ": " that introduces
/// an example. Separators inside (), {} and [] do not count. Offsets into the piece text.
/// The English phrase may follow labels that open the chunk ("_attr. acceptance flight").
struct Chunk {
  std::size_t begin = 0, end = 0;  // the chunk, blanks around it left out
  std::size_t phraseBegin = 0, englishEnd = 0;  // the English phrase that opens it, if any
  bool translated = false;  // Russian text follows the phrase (outside asides and labels)
  bool HasPhrase() const { return englishEnd > phraseBegin; }
};

/// The chunks of a piece of article (Windows-1251, one line, no markers yet).
///
///     "ехать; to go by train ехать поездом"
///       -> {0,5, no phrase}, {7,35, phrase "to go by train" (7,21), translated}
std::vector<Chunk> ChunksOf(std::string_view text);

/// Length of the English phrase a text opens with: words without Cyrillic letters, up to
/// the first word with one, a label ("_разг."), "=", a brace or a bracket; an aside in
/// parentheses belongs to it when it is English too, "(или ...)" alternatives included.
/// 0 when the text does not open with a Latin letter's word.
///
///     "to have (или to take) a look at посмотреть" -> "to have (или to take) a look at"
///     "who goes there? кто идёт?"                    -> "who goes there?"
std::size_t EnglishPhraseLength(std::string_view text);

/// Whether an English phrase is a phrasal-verb heading of `headword`: the headword, then
/// one or two particles ("up", "about", "through with"), then at most an object ("smb.").
///
///     IsPhrasalHeading("go", "go through with smth.") == true
///     IsPhrasalHeading("look", "look to it that") == false
bool IsPhrasalHeading(std::string_view headword, std::string_view phrase);

}  // namespace trovik

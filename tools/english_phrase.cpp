/*
 * Finds the English phrases in the Windows-1251 text of an article. ChunksOf splits a piece at
 * separators outside brackets and skips the labels that open each chunk. It asks
 * EnglishPhraseLength how far the English runs and HasRussianOutsideAsides whether a translation
 * follows. EnglishPhraseLength scans word by word and aside by aside, stopping at the first marker
 * or Cyrillic word. IsPhrasalHeading matches a phrase against the headword and then allows only
 * particles, optionally followed by one object.
 */
#include "english_phrase.h"

#include <algorithm>
#include <array>

#include "cp1251.h"
#include "markup.h"
#include "text_rules.h"

namespace trovik {
namespace {


bool HasCyrillic(std::string_view text) { return std::any_of(text.begin(), text.end(), IsRussianLetter); }
bool HasLatin(std::string_view text) { return std::any_of(text.begin(), text.end(), IsLatinLetter); }

// Where the bracket opened at `open` closes (nesting counted), or npos.
std::size_t ClosingOf(std::string_view text, std::size_t open) {
  // The bracket at open lifts depth to 1, so the match is the close that brings it back to 0. One
  // counter serves all bracket kinds, so kinds are not paired against each other.
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (OpensBracket(text[i])) ++depth;
    if (ClosesBracket(text[i]) && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// Russian words left once asides and labels are taken out: the text translates something.
bool HasRussianOutsideAsides(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A stray close is clamped at depth 0, so it cannot make later text look as if it were inside
    // an aside. A label outside brackets is skipped up to its dot or to the character before its
    // space, so Russian letters in it do not count.
    if (OpensBracket(c)) ++depth;
    else if (ClosesBracket(c)) depth = std::max(depth - 1, 0);
    else if (depth == 0 && c == kLabelStart)
      while (i + 1 < text.size() && text[i + 1] != ' ' && text[i] != '.') ++i;
    else if (depth == 0 && IsRussianLetter(c))
      return true;
  }
  return false;
}

// What ends an English phrase: a label, a cross-reference, an aside, a transcription, a
// line break or a marker.
constexpr char kNotInPhraseChars[] = {kLabelStart,        '=',        kAsideOpen,   kAsideClose,   kTranscriptionOpen,
                                      kTranscriptionClose, kLineBreak, kBoldMarker, kItalicMarker, kAccentMarker};
// The explicit length is needed because the array has no terminator.
constexpr std::string_view kNotInPhrase(kNotInPhraseChars, sizeof kNotInPhraseChars);

// Particles of phrasal verbs, and what may follow them in a heading.
constexpr std::array<std::string_view, 44> kParticles = {
    "about",   "above", "across",  "after",  "against", "ahead",  "along",   "apart",  "around",
    "aside",   "at",    "away",    "back",   "before",  "behind", "below",   "beneath", "beside",
    "between", "beyond", "by",     "down",   "for",     "forth",  "forward", "from",   "in",
    "into",    "off",   "on",      "onto",   "out",     "over",   "past",    "round",  "through",
    "to",      "together", "toward", "towards", "under", "up",    "upon",    "with"};
constexpr std::array<std::string_view, 6> kObjects = {"smb.", "smth.", "smb.'s", "oneself", "one's", "it"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < text.size();) {
    // Runs of spaces give empty pieces, which are dropped; a missing space (npos) is clamped so
    // the last word ends at the text's end.
    const std::size_t next = std::min(text.find(' ', i), text.size());
    if (next > i) words.push_back(text.substr(i, next - i));
    i = next + 1;
  }
  return words;
}

}  // namespace

std::size_t EnglishPhraseLength(std::string_view text) {
  // Only text opening with a Latin letter, a quote or a digit can hold a phrase.
  if (text.empty() || !(IsLatinLetter(text[0]) || text[0] == '\'' || text[0] == '"' ||
                        (text[0] >= '0' && text[0] <= '9')))
    return 0;
  std::size_t end = 0;  // behind the last word that belongs
  // latin records whether any Latin letter was seen, so a run of digits and quotes alone yields 0.
  bool latin = false;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    if (text[pos] == '(') {
      const std::size_t close = ClosingOf(text, pos);
      // An unclosed parenthesis ends the phrase before it.
      if (close == std::string_view::npos) break;
      std::string_view inside = text.substr(pos + 1, close - pos - 1);
      if (inside.substr(0, 4) == "\xE8\xEB\xE8 ") inside.remove_prefix(4);  // "или "
      // An aside holding Cyrillic (apart from a leading alternative word) or any marker ends the
      // phrase before the parenthesis. An English aside extends end even when it holds no letter.
      if (HasCyrillic(inside) || inside.find_first_of(kNotInPhrase) != std::string_view::npos) break;
      latin = latin || HasLatin(inside);
      pos = end = close + 1;
      continue;
    }
    // Words end at a space or an opening parenthesis, so in "look(s)" the word is "look" and "(s)"
    // is taken as an aside.
    const std::size_t next = std::min(text.find_first_of(" (", pos), text.size());
    const std::string_view word = text.substr(pos, next - pos);
    if (word.find_first_of(kNotInPhrase) != std::string_view::npos || HasCyrillic(word)) break;
    pos = next;
    // Only words with a letter or digit move end. A word of punctuation alone, such as "-", is
    // kept only when a later word counts, so trailing punctuation stays out of the phrase.
    if (HasLatin(word) || std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      latin = latin || HasLatin(word);
      end = pos;
    }
  }
  return latin ? end : 0;
}

std::vector<Chunk> ChunksOf(std::string_view text) {
  std::vector<Chunk> chunks;
  // Trims blanks, skips the labels that open the chunk, and fills in the phrase fields. A chunk
  // without a phrase keeps phraseBegin and englishEnd equal to from.
  auto add = [&](std::size_t from, std::size_t to) {
    while (from < to && text[from] == ' ') ++from;
    while (to > from && text[to - 1] == ' ') --to;
    // Labels may come first: "_attr. acceptance flight _ав. лётное испытание".
    std::size_t start = from;
    while (start < to && text[start] == kLabelStart) {
      const std::size_t space = text.find(' ', start);
      // space >= to also covers npos. A label whose last character before the space is not "." is
      // not skipped and stays part of the text.
      if (space >= to || text[space - 1] != '.') break;
      start = space + 1;
    }
    Chunk chunk{from, to, from, from, false};
    if (const std::size_t english = EnglishPhraseLength(text.substr(start, to - start)); english > 0) {
      chunk.phraseBegin = start;
      chunk.englishEnd = start + english;
      chunk.translated = HasRussianOutsideAsides(text.substr(chunk.englishEnd, to - chunk.englishEnd));
    }
    chunks.push_back(chunk);
  };
  int depth = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (OpensBracket(c)) ++depth;
    else if (ClosesBracket(c)) depth = std::max(depth - 1, 0);
    else if (depth == 0 && (c == ';' || (c == ':' && i + 1 < text.size() && text[i + 1] == ' '))) {
      add(from, i);
      from = i + 1;
    }
  }
  // The final stretch is always added, so even an empty text yields one chunk.
  add(from, text.size());
  return chunks;
}

bool IsPhrasalHeading(std::string_view headword, std::string_view phrase) {
  const std::vector<std::string_view> head = Words(headword);
  const std::vector<std::string_view> words = Words(phrase);
  // The phrase needs at least one word beyond the headword.
  if (head.empty() || words.size() <= head.size()) return false;
  for (std::size_t i = 0; i < head.size(); ++i)
    if (LowerCp1251(head[i]) != LowerCp1251(words[i])) return false;
  std::size_t particles = 0, objects = 0;
  for (std::size_t i = head.size(); i < words.size(); ++i) {
    // Particles come first and one object ends the list. "go through with smth." gives 2 particles
    // and 1 object; "look to it that" fails at "that" because an object was already taken.
    if (objects == 0 && OneOf(kParticles, words[i])) ++particles;
    else if (particles > 0 && objects == 0 && OneOf(kObjects, words[i])) ++objects;
    else return false;
  }
  return particles >= 1 && particles <= 2;
}

}  // namespace trovik

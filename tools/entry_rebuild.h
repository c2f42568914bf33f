#pragma once
// Rebuilding one Mueller entry, wrapped over several indented lines, as one dictionary line.

#include <string>
#include <string_view>
#include <vector>

#include "fix_counts.h"

namespace trovik {

/// The levels of an entry: homonyms "_I", parts of speech "1.", senses "1)", sub-senses "а)",
/// and plain text (the part before the first number, or text after a blank line where the
/// data lost its number).
enum class BlockKind { Text, Homonym, PartOfSpeech, Sense, SubSense };

/// One numbered piece of an entry: its number as written ("III", "2", "б") and its text,
/// Windows-1251, one line, transcriptions already in phonetic bytes.
struct Block {
  BlockKind kind = BlockKind::Text;
  std::string number;
  std::string text;
};

/// An entry rebuilt: headword, first transcription, pieces, and the finished line.
struct RebuiltEntry {
  std::string headword;
  std::string transcription;  // "[...]" or empty
  std::vector<Block> blocks;
  std::string line;
};

/// Rebuilds a Mueller article (UTF-8, first line the headword) as one Windows-1251 line:
/// headword, the gap, the first transcription, then the pieces joined by "|" line breaks,
/// homonym, part-of-speech and sense numbers set bold.
///
///     "cat\n   _I  [kæt]\n      1. _n.\n         1) кот; кошка\n"
///     -> "cat  [kæt] `I` |`1.` _n. |`1)` кот; кошка"   (Windows-1251, phonetic bytes)
///
/// The markup of a line, for whoever reads its text (mining it, searching inside it):
/// - "`...`" pairs: a number ("`I`", "`2.`", "`12)`") or a phrase heading ("`look after`");
/// - "\...\" pairs: an English example ("\to go by train\ ехать поездом");
/// - "|": a line break, before a piece and before a phrase heading that does not start one
///   ("; |`look after` |а) ...").
/// Pairs are well formed: each opens and closes within one piece, never nests in another
/// or holds a "|" or ";", and a phrase in one holds no Cyrillic letter but the "или" of an
/// alternative ("to have (или to take) a look"). The words of the line after the headword
/// are the source's words in the source's order (the importer checks that).
///
///     "look\n   1) смотреть; look after\n      а) следить\n"
///     -> "look  `1)` смотреть; |`look after` |а) следить"
RebuiltEntry RebuildEntry(std::string_view body, FixCounts& fixes);

/// Windows-1251 text of a piece of article (UTF-8): transcriptions in "[...]" become
/// phonetic bytes; characters the renderer would read as markers are rewritten ("|" -> "¦",
/// TeX such as "\pi" or "\={a}" -> "pi", "a", a stray "[" -> "("); runs of spaces collapse.
std::string ArticleToCp1251(std::string_view utf8, FixCounts& fixes, bool transcriptions = true);

}  // namespace trovik

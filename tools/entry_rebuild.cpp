/*
 * Turns one multi-line UTF-8 Mueller article into a single Windows-1251 dictionary line.
 * RebuildEntry splits the body into lines, takes the first as the headword, and classifies each
 * later line by its leading number with ReadLineStart. Numbering decides whether that number
 * really opens a piece; any other line is joined to the previous piece. Each piece then passes
 * through ArticleToCp1251, the first transcription is placed next to the headword, and PieceText
 * adds bold numbers and marks English phrases before the pieces are joined with line breaks.
 * FixCounts tallies the repairs made along the way.
 */
#include "entry_rebuild.h"

#include <optional>

#include "cp1251.h"
#include "english_phrase.h"
#include "markup.h"
#include "text_rules.h"
#include "transcription.h"

namespace trovik {
namespace {

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// U+0410..U+044F spans А..я; ё and Ё lie outside that range and are listed separately.
bool IsCyrillic(char32_t c) { return (c >= 0x410 && c <= 0x44F) || c == U'ё' || c == U'Ё'; }
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || IsCyrillic(c); }

// A transcription holds neither spaces nor Cyrillic nor another bracket; anything else in
// brackets was not meant as one.
std::size_t TranscriptionEnd(std::string_view text, std::size_t open) {
  const std::size_t close = text.find(kTranscriptionClose, open + 1);
  // The first close after the open is taken, and an empty pair is rejected here.
  if (close == std::string_view::npos || close == open + 1) return std::string_view::npos;
  std::string_view inner = text.substr(open + 1, close - open - 1);
  const char notInside[] = {' ', '\t', kTranscriptionOpen};
  if (inner.find_first_of(std::string_view(notInside, 3)) != std::string_view::npos) return std::string_view::npos;
  // The inner text is decoded code point by code point, so multi-byte Cyrillic letters are
  // recognised.
  for (std::size_t p = 0; p < inner.size();)
    if (IsCyrillic(DecodeUtf8(inner, p))) return std::string_view::npos;
  return close;
}

// TeX left in the data: "\pi" -> "pi", "na\"\i ve" -> "naive", "\={a}" -> "a".
std::size_t SkipTex(std::string_view text, std::size_t pos, std::string& out) {
  ++pos;  // the backslash
  // Control word: its letters are copied and one following space is eaten, so "\pi x" gives "pi"
  // and resumes at "x".
  if (pos < text.size() && IsAsciiLetter(static_cast<unsigned char>(text[pos]))) {
    while (pos < text.size() && IsAsciiLetter(static_cast<unsigned char>(text[pos]))) out += text[pos++];
    if (pos < text.size() && text[pos] == ' ') ++pos;  // a control word swallows one space
    return pos;
  }
  if (pos < text.size()) ++pos;  // an accent command such as \" or \=
  // Without a brace the accent simply vanishes. In "na\"\i ve" the \" is dropped, then \i yields
  // "i" and eats its space, giving "naive".
  if (pos < text.size() && text[pos] == '{') {
    const std::size_t close = text.find('}', pos);
    // A braced argument of up to three characters is copied without its braces, as in "\={a}" ->
    // "a". A longer one is left in place to be copied as ordinary text.
    if (close != std::string_view::npos && close - pos <= 4) {
      out += text.substr(pos + 1, close - pos - 1);
      return close + 1;
    }
  }
  return pos;
}

std::string CollapseSpaces(std::string_view text, FixCounts& fixes) {
  std::string out;
  out.reserve(text.size());
  bool inRun = false;
  for (char c : text) {
    // A space is dropped when out already ends in one. Each run counts once as a fix, whatever its
    // length.
    if (c == ' ' && !out.empty() && out.back() == ' ') {
      if (!inRun) ++fixes.spaceRunsCollapsed;
      inRun = true;
      continue;
    }
    inRun = false;
    out += c;
  }
  // Trim removes a single leading or trailing space that may remain.
  return std::string(Trim(out));
}

struct LineStart {
  BlockKind kind;
  std::string number;
  std::size_t textFrom;  // where the piece's own text starts
  // The number runs straight into its text without a space, as in "1)кот".
  bool glued;
};

std::optional<LineStart> ReadLineStart(std::string_view s) {
  auto endsNumber = [&](std::size_t p) { return p >= s.size() || s[p] == ' '; };
  // A label character followed by Roman digits I, V and X makes a homonym, but only if no Latin
  // letter follows. A label word that merely starts with one of those letters is therefore not
  // taken for a homonym.
  if (s.size() >= 2 && s[0] == kLabelStart) {
    std::size_t p = 1;
    while (p < s.size() && (s[p] == 'I' || s[p] == 'V' || s[p] == 'X')) ++p;
    if (p > 1 && (p >= s.size() || !IsAsciiLetter(static_cast<unsigned char>(s[p]))))
      return LineStart{BlockKind::Homonym, std::string(s.substr(1, p - 1)), p, !endsNumber(p)};
    return std::nullopt;
  }
  std::size_t p = 0;
  while (p < s.size() && p < 3 && s[p] >= '0' && s[p] <= '9') ++p;
  if (p > 0 && p < s.size()) {
    if (s[p] == '.' && endsNumber(p + 1))
      return LineStart{BlockKind::PartOfSpeech, std::string(s.substr(0, p)), p + 1, false};
    if (s[p] == ')') return LineStart{BlockKind::Sense, std::string(s.substr(0, p)), p + 1, !endsNumber(p + 1)};
    return std::nullopt;
  }
  std::size_t q = 0;
  // A sub-sense is one lower-case letter in а..я, then ")", then a space or the end.
  const char32_t letter = DecodeUtf8(s, q);
  if (letter >= U'а' && letter <= U'я' && q < s.size() && s[q] == ')' && endsNumber(q + 1))
    return LineStart{BlockKind::SubSense, std::string(s.substr(0, q)), q + 1, false};
  return std::nullopt;
}

// Whether a number at a line start opens a new piece or is wrapped text ("{ср. тж.\n5) }").
class Numbering {
 public:
  // A number is accepted when it continues its level's count, restarts at 1, or stands on a line
  // less indented than the previous non-blank line. After sense 4, a wrapped "5)" is accepted at
  // any indent, but "7)" only when outdented.
  bool Accept(const LineStart& start, std::size_t indent) {
    const bool outdented = indent < prevIndent_;
    switch (start.kind) {
      case BlockKind::Homonym:
        // A homonym resets every lower counter and is always accepted.
        pos_ = sense_ = 0;
        sub_ = 0;
        return true;
      case BlockKind::PartOfSpeech: {
        const int n = LeadingInteger(start.number);
        if (n != pos_ + 1 && n != 1 && !outdented) return false;
        pos_ = n;
        sense_ = 0;
        sub_ = 0;
        return true;
      }
      case BlockKind::Sense: {
        const int n = LeadingInteger(start.number);
        if (n != sense_ + 1 && n != 1 && !outdented) return false;
        sense_ = n;
        sub_ = 0;
        return true;
      }
      case BlockKind::SubSense: {
        std::size_t p = 0;
        const char32_t letter = DecodeUtf8(start.number, p);
        char32_t expected = sub_ == 0 ? U'а' : sub_ + 1;
        if (expected == U'й') ++expected;  // sub-senses skip "й": и), к)
        // Sub-senses ignore indentation: "а)" always restarts the letters, and any other letter
        // must be the next code point after the last one.
        if (letter != U'а' && letter != expected) return false;
        sub_ = letter;
        return true;
      }
      case BlockKind::Text: break;
    }
    return false;
  }
  // Called for every non-blank line, accepted or not, so the comparison is always with the line
  // just above.
  void SetIndent(std::size_t indent) { prevIndent_ = indent; }

 private:
  int pos_ = 0, sense_ = 0;
  char32_t sub_ = 0;
  std::size_t prevIndent_ = 0;
};

// The last code point of a text is a letter followed by "-": a hyphenated word wrapped.
bool EndsWithWrappedHyphen(std::string_view text) {
  if (text.size() < 2 || text.back() != '-') return false;
  std::size_t start = text.size() - 2;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  std::size_t p = start;
  return IsLetter(DecodeUtf8(text, p));
}

// A piece's text with its English phrases set apart: a heading (a phrasal verb or an
// idiom, which its sub-senses or its translation follow) bold on a line of its own, any
// other English phrase, an example, italic.
std::string MarkedText(const Block& b, std::string_view headword, bool subSensesFollow) {
  const std::vector<Chunk> chunks = ChunksOf(b.text);
  std::string out;
  // copied is how far b.text has been written out; the text between phrases is copied unchanged.
  std::size_t copied = 0;
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    const Chunk& c = chunks[k];
    if (!c.HasPhrase()) continue;
    const std::string_view phrase = std::string_view(b.text).substr(c.phraseBegin, c.englishEnd - c.phraseBegin);
    // A translated phrase is a heading only as a phrasal form of the headword. An untranslated
    // phrase is a heading only when it is the piece's last chunk and sub-senses follow, as with
    // "смотреть; look after" before "а) следить".
    const bool heading = c.translated ? IsPhrasalHeading(headword, phrase) : k + 1 == chunks.size() && subSensesFollow;
    out.append(b.text, copied, c.begin - copied);
    // A heading that does not open the piece starts a new display line. Labels before the phrase
    // are copied outside the markers.
    if (heading && c.begin > 0) out += kLineBreak;
    out.append(b.text, c.begin, c.phraseBegin - c.begin);
    const char marker = heading ? kBoldMarker : kItalicMarker;
    out += marker;
    out += phrase;
    out += marker;
    copied = c.englishEnd;
  }
  out.append(b.text, copied);
  return out;
}

std::string PieceText(const Block& b, std::string_view headword, bool subSensesFollow) {
  std::string prefix;
  const std::string text = MarkedText(b, headword, subSensesFollow);
  // Text pieces get no prefix. Numbers are set bold together with their punctuation, while
  // sub-sense letters stay plain.
  switch (b.kind) {
    case BlockKind::Text: return text;
    case BlockKind::Homonym: prefix = kBoldMarker + b.number + kBoldMarker; break;
    case BlockKind::PartOfSpeech: prefix = kBoldMarker + b.number + '.' + kBoldMarker; break;
    case BlockKind::Sense: prefix = kBoldMarker + b.number + ')' + kBoldMarker; break;
    case BlockKind::SubSense: prefix = b.number + ")"; break;
  }
  // A number without text stands alone, with no trailing space.
  return text.empty() ? prefix : prefix + " " + text;
}

}  // namespace

std::string ArticleToCp1251(std::string_view text, FixCounts& fixes, bool transcriptions) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (c == kTranscriptionOpen && pos + 1 < text.size() && text[pos + 1] == kTranscriptionClose) {
      ++fixes.reservedRewritten;  // an empty transcription: nothing to show
      pos += 2;
      continue;
    }
    if (c == kTranscriptionOpen) {
      // With transcriptions off (for the headword), or when the bracket holds no plausible
      // transcription, the opening bracket falls through and is rewritten as "(" below.
      const std::size_t close = transcriptions ? TranscriptionEnd(text, pos) : std::string_view::npos;
      if (close != std::string_view::npos) {
        out += kTranscriptionOpen;
        out += TranscriptionToPhonetic(text.substr(pos + 1, close - pos - 1), fixes);
        out += kTranscriptionClose;
        pos = close + 1;
        continue;
      }
    }
    if (c == '\\') {
      ++fixes.reservedRewritten;
      pos = SkipTex(text, pos, out);
      continue;
    }
    // Printable ASCII that is not reserved is copied byte for byte; everything else goes through
    // UTF-8 decoding.
    if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80 && c != kTranscriptionOpen &&
        c != kTranscriptionClose && c != kLineBreak && c != kBoldMarker && c != kAccentMarker) {
      out += c;  // plain ASCII, the bulk of the text
      ++pos;
      continue;
    }
    // DecodeUtf8 moves pos past the code point, which is what advances the loop from here on.
    const char32_t cp = DecodeUtf8(text, pos);
    switch (cp) {
      case kTranscriptionOpen: ++fixes.reservedRewritten; out += '('; continue;
      case kTranscriptionClose: ++fixes.reservedRewritten; out += ')'; continue;
      case kLineBreak: ++fixes.reservedRewritten; out += '\xA6'; continue;  // broken bar "¦"
      case kBoldMarker: ++fixes.reservedRewritten; out += '\''; continue;
      case kAccentMarker: ++fixes.reservedRewritten; out += "(at)"; continue;
      // Tabs and line ends become spaces, which the final collapse merges.
      case U'\t': case U'\r': case U'\n': out += ' '; continue;
      default: break;
    }
    const char byte = UnicodeToCp1251(cp);
    // A '?' produced for a character other than '?' counts as unencodable.
    if (byte == '?' && cp != U'?') ++fixes.unencodable;
    out += byte;
  }
  return CollapseSpaces(out, fixes);
}

RebuiltEntry RebuildEntry(std::string_view body, FixCounts& fixes) {
  RebuiltEntry entry;
  std::vector<std::string_view> lines;
  // Testing pos <= size makes a body ending in "\n" yield a last empty line, and an empty body
  // yield one empty line.
  for (std::size_t pos = 0; pos <= body.size();) {
    std::size_t end = body.find('\n', pos);
    if (end == std::string_view::npos) end = body.size();
    std::string_view line = body.substr(pos, end - pos);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    lines.push_back(line);
    pos = end + 1;
  }

  // Headword: the first line, in its own letter case.
  std::string head(Trim(lines.empty() ? std::string_view{} : lines[0]));
  // Only a '3' right after a Latin letter is dropped.
  if (head.size() >= 2 && head.back() == '3' && IsAsciiLetter(static_cast<unsigned char>(head[head.size() - 2]))) {
    head.pop_back();  // a stray digit the data carries on a few headwords
    ++fixes.strayDigitsRemoved;
  }
  // Transcriptions are off for the headword, so a bracket in it is rewritten rather than
  // converted.
  entry.headword = ArticleToCp1251(head, fixes, false);

  // Pieces, still UTF-8, each wrapped line appended to its piece.
  struct RawBlock {
    BlockKind kind;
    std::string number;
    std::string text;
  };
  std::vector<RawBlock> raw;
  Numbering numbering;
  // After a blank line, an unnumbered line starts a new Text piece instead of continuing the last
  // one.
  bool afterBlank = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string_view::npos) {
      afterBlank = true;
      continue;
    }
    std::string_view content = line.substr(indent);
    auto start = ReadLineStart(content);
    // A number that Numbering rejects is treated as wrapped text and joined to the previous piece.
    if (start && numbering.Accept(*start, indent)) {
      if (start->glued) ++fixes.gluedNumbers;
      raw.push_back({start->kind, start->number, std::string(Trim(content.substr(start->textFrom)))});
    } else if (raw.empty() || afterBlank) {
      raw.push_back({BlockKind::Text, {}, std::string(content)});
    } else {
      std::string& text = raw.back().text;
      // A word split by a hyphen is joined without a space and keeps its hyphen: "кош-" followed
      // by "ка" gives "кош-ка".
      if (EndsWithWrappedHyphen(text)) {
        ++fixes.hyphensRejoined;
      } else if (!text.empty()) {
        text += ' ';
      }
      text += content;
    }
    afterBlank = false;
    numbering.SetIndent(indent);
  }

  // Conversion runs on each whole piece after joining, so space runs formed at line joins are
  // collapsed as well.
  for (auto& r : raw) entry.blocks.push_back({r.kind, ArticleToCp1251(r.number, fixes), ArticleToCp1251(r.text, fixes)});

  // The first transcription goes right after the gap, so the upper pane shows it with the
  // headword. Moved when it opened the entry (or its first homonym); copied when it stands
  // deeper, where it belongs to one part of speech only.
  for (std::size_t b = 0; b < entry.blocks.size() && entry.transcription.empty(); ++b) {
    std::string& text = entry.blocks[b].text;
    const std::size_t open = text.find(kTranscriptionOpen);
    if (open == std::string::npos) continue;
    const std::size_t close = text.find(kTranscriptionClose, open);
    // The copy includes both brackets; the loop stops at the first piece that yields one.
    entry.transcription = text.substr(open, close - open + 1);
    const BlockKind kind = entry.blocks[b].kind;
    // The transcription is moved out only when it opens the first piece and that piece is plain
    // text or a homonym. Otherwise it stays in place and the line gets a copy.
    if (b == 0 && open == 0 && (kind == BlockKind::Text || kind == BlockKind::Homonym)) {
      text = std::string(Trim(std::string_view(text).substr(close + 1)));
    } else {
      ++fixes.transcriptionsCopied;
    }
  }

  std::string article;
  for (std::size_t i = 0; i < entry.blocks.size(); ++i) {
    const bool subSensesFollow = i + 1 < entry.blocks.size() && entry.blocks[i + 1].kind == BlockKind::SubSense;
    std::string piece = PieceText(entry.blocks[i], entry.headword, subSensesFollow);
    // Pieces that come out empty are dropped, so they add no separator.
    if (piece.empty()) continue;
    if (!article.empty()) article += {' ', kLineBreak};
    article += piece;
  }
  // The two-space gap always follows the headword, even when the transcription is empty.
  entry.line = entry.headword + "  " + entry.transcription;
  // A space separates the transcription from the article only when both exist.
  if (!entry.transcription.empty() && !article.empty()) entry.line += ' ';
  entry.line += article;
  return entry;
}

}  // namespace trovik

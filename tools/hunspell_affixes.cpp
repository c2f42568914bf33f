/*
 * Reads .aff rules into affix classes keyed by flag and direction, then expands .dic roots into
 * their forms. Parse settles the encoding and flag format as it meets them, and ToCp1251 and
 * ParseFlags consult them for every later line. ParseRoot turns a .dic line into a root, and
 * ForEachRoot walks the lines. ExpandWith applies suffix classes, then prefix classes, crossing
 * the two and following continuation classes one level deep. All text is converted to
 * Windows-1251, and any affix or root whose conversion holds "?" is dropped.
 */
#include "hunspell_affixes.h"

#include <algorithm>
#include <charconv>

#include "cp1251.h"
#include "file_error.h"

namespace trovik {
namespace {

// Splits on runs of spaces and tabs, so "a\t  b" gives {"a", "b"}; a blank line gives no tokens,
// and no token is ever empty.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

// The position of the first "/" that no backslash escapes, or npos.
std::size_t SlashAt(std::string_view text) {
  // A slash right after a backslash belongs to the word: in "a\/b/X" the slash found is at index
  // 4.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '/' && (i == 0 || text[i - 1] != '\\')) return i;
  return std::string_view::npos;
}

// "[^aeiou]y" -> {not a vowel, y}; "." allows every byte.
std::vector<std::bitset<256>> ParseCondition(std::string_view text) {
  // A bracket set counts as one position, so "[^aeiou]y" gives two bitsets.
  std::vector<std::bitset<256>> positions;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::bitset<256> allowed;
    if (text[i] == '.') {
      allowed.set();
    } else if (text[i] == '[') {
      const bool negated = i + 1 < text.size() && text[i + 1] == '^';
      std::size_t j = i + (negated ? 2 : 1);
      // Bytes inside brackets are taken literally, one by one: "[a-c]" allows "a", "-" and "c".
      for (; j < text.size() && text[j] != ']'; ++j) allowed.set(static_cast<unsigned char>(text[j]));
      if (negated) allowed.flip();
      i = j;  // at the "]" (or the end of an unclosed set)
    } else {
      allowed.set(static_cast<unsigned char>(text[i]));
    }
    positions.push_back(allowed);
  }
  return positions;
}

}  // namespace

HunspellAffixes HunspellAffixes::Parse(std::string_view affText, const std::string& name) {
  HunspellAffixes a;
  const auto fail = [&](const std::string& why) { return FileError("cannot use " + name + ": " + why); };
  const auto oneFlag = [&](const std::vector<std::string_view>& t) {
    // oneFlag takes the first flag of the second token, or 0 when there is none, and Has treats 0
    // as a directive not in use.
    const std::vector<std::uint32_t> flags = t.size() > 1 ? a.ParseFlags(t[1]) : std::vector<std::uint32_t>{};
    return flags.empty() ? 0u : flags.front();
  };
  std::size_t pos = 0;
  while (pos < affText.size()) {
    const std::size_t eol = std::min(affText.find('\n', pos), affText.size());
    std::string_view line = affText.substr(pos, eol - pos);
    pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> t = Tokens(line);
    if (t.empty() || t[0].front() == '#') continue;
    const std::string_view d = t[0];
    // SET and FLAG affect only the lines after them, because every later line is decoded with the
    // values seen so far.
    if (d == "SET" && t.size() > 1) {
      if (t[1] == "UTF-8")
        a.encoding_ = Encoding::Utf8;
      else if (t[1] == "ISO8859-1")
        a.encoding_ = Encoding::Latin1;
      else if (t[1] == "microsoft-cp1251")
        a.encoding_ = Encoding::Cp1251;
      else
        throw fail("the encoding " + std::string(t[1]) + " is not supported");
    } else if (d == "FLAG" && t.size() > 1) {
      if (t[1] == "UTF-8")
        a.flagFormat_ = FlagFormat::Utf8;
      else if (t[1] == "long")
        a.flagFormat_ = FlagFormat::Long;
      else if (t[1] == "num")
        a.flagFormat_ = FlagFormat::Num;
      else
        throw fail("the flag format " + std::string(t[1]) + " is not supported");
    } else if (d == "AF" || d == "AM") {
      throw fail("flag aliases (" + std::string(d) + ") are not supported");
    } else if (d == "FORBIDDENWORD") {
      a.forbidden_ = oneFlag(t);
    } else if (d == "ONLYINCOMPOUND") {
      a.onlyInCompound_ = oneFlag(t);
    } else if (d == "NEEDAFFIX") {
      a.needAffix_ = oneFlag(t);
    } else if ((d == "PFX" || d == "SFX") && t.size() >= 4) {
      const bool prefix = d == "PFX";
      const std::vector<std::uint32_t> flag = a.ParseFlags(t[1]);
      if (flag.empty()) continue;
      // The first line of a class is its header ("SFX D Y 4"); the lines after it are entries.
      auto known = std::find_if(a.classes_.begin(), a.classes_.end(),
                                [&](const Class& c) { return c.flag == flag[0] && c.prefix == prefix; });
      // The first line seen for a flag and direction opens the class, and "Y" in its third token
      // turns on the cross product. The header's count is not read: every later line with that
      // flag and direction joins the class. A PFX and an SFX class with the same flag stay
      // separate.
      if (known == a.classes_.end()) {
        a.classes_.push_back({flag[0], prefix, t[2] == "Y", {}});
        continue;
      }
      Entry e;
      // "0" stands for nothing to strip, and likewise for nothing to append.
      e.strip = t[2] == "0" ? std::string() : a.ToCp1251(t[2]);
      std::string_view append = t[3];
      if (const std::size_t slash = SlashAt(append); slash != std::string_view::npos) {
        // "ied/XY" appends "ied" and allows the classes X and Y on the result.
        e.continuation = a.ParseFlags(append.substr(slash + 1));
        append = append.substr(0, slash);
      }
      e.append = append == "0" ? std::string() : a.ToCp1251(append);
      // With no condition given, "." allows any byte in one position.
      e.condition = ParseCondition(t.size() > 4 ? a.ToCp1251(t[4]) : std::string("."));
      // An affix that Windows-1251 cannot spell makes no form anyone could look up.
      if ((e.strip + e.append).find('?') == std::string::npos) known->entries.push_back(std::move(e));
    }
  }
  return a;
}

// ISO8859-1 bytes equal the code points U+0000 to U+00FF, so each byte is converted as its own
// code point.
std::string HunspellAffixes::ToCp1251(std::string_view text) const {
  switch (encoding_) {
    case Encoding::Utf8: return Utf8ToCp1251(text);
    case Encoding::Cp1251: return std::string(text);
    case Encoding::Latin1: break;
  }
  std::string out;
  for (char c : text) out += UnicodeToCp1251(static_cast<unsigned char>(c));
  return out;
}

std::vector<std::uint32_t> HunspellAffixes::ParseFlags(std::string_view text) const {
  std::vector<std::uint32_t> flags;
  switch (flagFormat_) {
    case FlagFormat::Char:
      // Each byte is one flag: "DGS" gives 68, 71, 83.
      for (char c : text) flags.push_back(static_cast<unsigned char>(c));
      break;
    case FlagFormat::Utf8:
      for (std::size_t i = 0; i < text.size();) flags.push_back(DecodeUtf8(text, i));
      break;
    case FlagFormat::Long:
      // Two bytes make one flag, the first the high byte: "Ab" gives 0x4162. An odd last byte is
      // ignored.
      for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        flags.push_back(static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 8 |
                        static_cast<unsigned char>(text[i + 1]));
      break;
    case FlagFormat::Num:
      // Flags are decimal numbers separated by commas: "101,2" gives {101, 2}. A piece that is not
      // a number is skipped up to the next comma.
      for (std::size_t i = 0; i < text.size();) {
        std::uint32_t n = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), n);
        if (ec == std::errc()) flags.push_back(n);
        i = static_cast<std::size_t>(end - text.data());
        while (i < text.size() && text[i] != ',') ++i;  // skips what is no number
        ++i;
      }
      break;
  }
  // A flag is a set member: "D" twice means "D" once, and expands once.
  std::vector<std::uint32_t> distinct;
  for (std::uint32_t f : flags)
    if (std::find(distinct.begin(), distinct.end(), f) == distinct.end()) distinct.push_back(f);
  return distinct;
}

bool HunspellAffixes::ParseRoot(std::string_view line, HunspellRoot& root) const {
  // The text is cut at the first "\r", and tokens after the first, such as "po:noun", are ignored.
  const std::vector<std::string_view> t = Tokens(line.substr(0, line.find('\r')));
  // The all-digit count line at the head of a .dic file is not a root.
  if (t.empty() || std::all_of(t[0].begin(), t[0].end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  std::string_view word = t[0], flags;
  if (const std::size_t slash = SlashAt(word); slash != std::string_view::npos) {
    flags = word.substr(slash + 1);
    word = word.substr(0, slash);
  }
  std::string unescaped;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (!(word[i] == '\\' && i + 1 < word.size() && word[i + 1] == '/')) unescaped += word[i];
  root.word = ToCp1251(unescaped);
  root.flags = ParseFlags(flags);
  return !root.word.empty() && root.word.find('?') == std::string::npos;
}

void HunspellAffixes::ForEachRoot(std::string_view dicText,
                                  const std::function<void(const HunspellRoot&)>& visit) const {
  // One root object is overwritten for each line, so a visitor that keeps a root must copy it.
  HunspellRoot root;
  for (std::size_t pos = 0; pos < dicText.size();) {
    const std::size_t eol = std::min(dicText.find('\n', pos), dicText.size());
    if (ParseRoot(dicText.substr(pos, eol - pos), root)) visit(root);
    pos = eol + 1;
  }
}

bool HunspellAffixes::Has(const std::vector<std::uint32_t>& flags, std::uint32_t flag) {
  // Flag 0 means the directive was never given, so it never matches.
  return flag != 0 && std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool HunspellAffixes::IsWord(const HunspellRoot& root) const {
  return !Has(root.flags, forbidden_) && !Has(root.flags, onlyInCompound_) && !Has(root.flags, needAffix_);
}

bool HunspellAffixes::Applies(const Class& c, const Entry& e, std::string_view word) {
  // Something of the word must stay after the strip; the condition tests the word's end
  // (a suffix) or its beginning (a prefix), stripped characters included.
  if (word.size() <= e.strip.size() || word.size() < e.condition.size()) return false;
  if (c.prefix ? !word.starts_with(e.strip) : !word.ends_with(e.strip)) return false;
  // Example: "study", strip "y", condition [^aeiou]y. Here from = 5 - 2 = 3, "d" is no vowel and
  // "y" matches, so the entry applies, and Apply yields "stud" + "ied" = "studied".
  const std::size_t from = c.prefix ? 0 : word.size() - e.condition.size();
  for (std::size_t i = 0; i < e.condition.size(); ++i)
    if (!e.condition[i].test(static_cast<unsigned char>(word[from + i]))) return false;
  return true;
}

std::string HunspellAffixes::Apply(const Class& c, const Entry& e, std::string_view word) {
  if (c.prefix) return e.append + std::string(word.substr(e.strip.size()));
  return std::string(word.substr(0, word.size() - e.strip.size())) + e.append;
}

void HunspellAffixes::ExpandWith(std::string_view word, const std::vector<std::uint32_t>& flags, int depth,
                                 std::vector<std::string>& forms) const {
  // crossable is filled in the suffix pass and read in the prefix pass, so suffixes must run
  // first.
  std::vector<std::string> crossable;  // suffixed forms a prefix may join
  for (int pass = 0; pass < 2; ++pass) {  // suffixes first, then prefixes
    const bool prefixes = pass == 1;
    for (std::uint32_t flag : flags) {
      for (const Class& c : classes_) {
        if (c.flag != flag || c.prefix != prefixes) continue;
        for (const Entry& e : c.entries) {
          if (!Applies(c, e, word)) continue;
          std::string form = Apply(c, e, word);
          // Only forms made from the root follow their continuation classes. The forms of that
          // call append straight into forms and do not expand further.
          if (depth == 0 && !e.continuation.empty()) ExpandWith(form, e.continuation, depth + 1, forms);
          if (prefixes && c.crossProduct) {
            // The prefix's condition is tested against the suffixed form, not the root.
            for (const std::string& suffixed : crossable)
              if (Applies(c, e, suffixed)) forms.push_back(Apply(c, e, suffixed));
          }
          if (!prefixes && c.crossProduct) crossable.push_back(form);
          // A form whose continuation carries NEEDAFFIX is not a word, but it has still been
          // expanded and crossed above.
          if (!Has(e.continuation, needAffix_)) forms.push_back(std::move(form));
        }
      }
    }
  }
}

void HunspellAffixes::Expand(const HunspellRoot& root, std::vector<std::string>& forms) const {
  // The root itself is not appended.
  ExpandWith(root.word, root.flags, 0, forms);
}

// Class headers are not counted, nor are entries dropped for holding "?".
std::size_t HunspellAffixes::EntryCount() const {
  std::size_t n = 0;
  for (const Class& c : classes_) n += c.entries.size();
  return n;
}

}  // namespace trovik

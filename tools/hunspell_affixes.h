#pragma once
// A Hunspell dictionary (.aff rules, .dic roots) read far enough to expand a root into
// its inflected forms, in Windows-1251. Handles what Debian's English and Russian
// dictionaries use and a little more: SET UTF-8, ISO8859-1 or microsoft-cp1251; FLAG as
// single characters, UTF-8, "long" or "num"; PFX and SFX with strip, append, condition and
// cross product; continuation classes on affixes (one level); FORBIDDENWORD, ONLYINCOMPOUND
// and NEEDAFFIX. Compounding, suggestions and conversions play no part in expanding.

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// One root of a .dic file: the word in Windows-1251 and its flags.
struct HunspellRoot {
  std::string word;
  std::vector<std::uint32_t> flags;
};

class HunspellAffixes {
 public:
  /// Reads an .aff file's text. Throws FileError naming `name` when its encoding or flag
  /// format is one we cannot read (the rules would be misread, not just incomplete).
  static HunspellAffixes Parse(std::string_view affText, const std::string& name);

  /// The root of a .dic line ("studied", "study/DGS", "cat/MS\tpo:noun"); false for the
  /// count line, blank lines, and words Windows-1251 cannot spell.
  bool ParseRoot(std::string_view line, HunspellRoot& root) const;

  /// Calls `root` for each root of a .dic file's text (ParseRoot), in file order.
  void ForEachRoot(std::string_view dicText, const std::function<void(const HunspellRoot&)>& root) const;

  /// Whether a root is a word of its own (not forbidden, not only inside compounds, needing
  /// no affix).
  bool IsWord(const HunspellRoot& root) const;

  /// Appends every form the root's affixes make: suffixes, prefixes, a prefix and a suffix
  /// together where both allow it, and affixes named by an affix's continuation classes.
  /// The root itself is not appended; a form may be appended more than once.
  ///
  ///     SFX D Y 1 / SFX D y ied [^aeiou]y:  Expand({"study", {'D'}}) appends "studied"
  void Expand(const HunspellRoot& root, std::vector<std::string>& forms) const;

  /// How many affix entries were read.
  std::size_t EntryCount() const;

 private:
  enum class Encoding { Latin1, Utf8, Cp1251 };
  enum class FlagFormat { Char, Utf8, Long, Num };
  struct Entry {
    std::string strip, append;                 // Windows-1251
    std::vector<std::bitset<256>> condition;   // one set of allowed bytes per position
    std::vector<std::uint32_t> continuation;   // further classes allowed on the result
  };
  struct Class {
    std::uint32_t flag = 0;
    bool prefix = false, crossProduct = false;
    std::vector<Entry> entries;
  };

  std::string ToCp1251(std::string_view text) const;
  std::vector<std::uint32_t> ParseFlags(std::string_view text) const;
  static bool Has(const std::vector<std::uint32_t>& flags, std::uint32_t flag);
  static bool Applies(const Class& c, const Entry& e, std::string_view word);
  static std::string Apply(const Class& c, const Entry& e, std::string_view word);
  void ExpandWith(std::string_view word, const std::vector<std::uint32_t>& flags, int depth,
                  std::vector<std::string>& forms) const;

  Encoding encoding_ = Encoding::Latin1;
  FlagFormat flagFormat_ = FlagFormat::Char;
  std::uint32_t forbidden_ = 0, onlyInCompound_ = 0, needAffix_ = 0;  // 0: not in use
  std::vector<Class> classes_;
};

}  // namespace trovik

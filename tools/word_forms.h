#pragma once
// The forms table and the spelling index, built from the finished dictionary lines, the
// dictionary's own cross-references ("went  _p. от go") and Hunspell dictionaries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hunspell_affixes.h"
#include "spelling_index.h"

namespace trovik {

/// How common a headword is, as far as its line tells: an English line's article size; for
/// a Russian line, how many English words list it (then its size).
/// Example: Commonness("кот  cat; tomcat") > Commonness("кот  cat").
std::uint32_t Commonness(std::string_view line);

/// The inflected forms of the dictionary's headwords, collected from several sources.
/// Only forms of headwords are kept; a form equal to its headword, or to its headword's
/// "е" spelling, is no form.
class WordForms {
 public:
  /// `lines`: the dictionary's lines (Windows-1251), which say what the headwords are.
  explicit WordForms(const std::vector<std::string>& lines);

  /// Adds the forms that the roots of a Hunspell dictionary (.dic text) make with their
  /// affixes, for each root that is a headword (or whose "е" spelling is). Returns how
  /// many new form-headword pairs it added.
  std::size_t AddHunspell(const HunspellAffixes& affixes, std::string_view dicText);

  /// Adds the forms the articles name: "_p. от go", "_pl. от mouse", "_p. и _p-p. от buy",
  /// "(_comp. от good 1)", "гл. to be", and full plurals such as "(_pl. admen)".
  std::size_t AddCrossReferences(const std::vector<std::string>& lines);

  /// The table's lines (FormsLine), sorted by form; each form's headwords are those the
  /// dictionary refers to first, then the most common.
  std::vector<std::string> TableLines() const;
  /// How many distinct headwords the table's forms lead to.
  std::size_t BaseCount() const;
  /// Every headword key with its commonness, for the spelling index.
  std::vector<SpellingEntry> SpellingEntries() const;

  /// Problems of a finished table: forms out of order or repeated, a form without a
  /// headword, a headword that is none, a form equal to its headword. Empty when sound.
  std::vector<std::string> Problems(const std::vector<std::string>& tableLines) const;

 private:
  // Headword keys are looked up by view, without a copy.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  static constexpr std::uint32_t kNone = UINT32_MAX;
  std::uint32_t HeadwordId(std::string_view key) const;
  // `referred`: the dictionary itself says so, which ranks the headword before others.
  void Add(std::string form, std::uint32_t base, bool referred);
  // Sorts the pairs added since `settled` into the rest, drops repeats (a pair the
  // dictionary refers to keeps that mark), and returns how many new pairs are left.
  std::size_t Merge(std::size_t settled);

  std::unordered_map<std::string, std::uint32_t, KeyHash, std::equal_to<>> ids_;  // headword key -> id
  std::vector<std::string_view> keys_;   // by id (views of ids_' keys)
  std::vector<std::uint32_t> weights_;   // by id: Commonness
  struct Pair {
    std::string form;
    std::uint32_t base;  // headword id
    bool referred;
  };
  std::vector<Pair> pairs_;  // sorted by form, then base, referred first
};

}  // namespace trovik

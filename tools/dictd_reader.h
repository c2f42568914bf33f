#pragma once
// Reading a dictd dictionary: BASE.index (word TAB offset TAB length, the numbers in
// dictd's base64 digits) and BASE.dict or BASE.dict.dz (dictzip, read as gzip).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// One index entry with its article text as the .dict file holds it (UTF-8 for Mueller).
struct DictdEntry {
  std::string word;
  std::string body;
};

/// A dictd base64 number: digits A-Z a-z 0-9 + / worth 0..63, most significant first.
/// Empty, invalid or absurdly large texts give nothing. Example: DecodeDictdNumber("Bi") == 98.
std::optional<std::uint64_t> DecodeDictdNumber(std::string_view digits);

/// Reads the whole dictionary in index order. BASE.dict is preferred when both exist.
/// Throws FileError with the file and the reason on a missing file, a malformed index
/// line, an entry outside the data, or corrupt compressed data.
///
///     auto entries = ReadDictd("/usr/share/dictd/mueller7");   // 46,205 entries
std::vector<DictdEntry> ReadDictd(const std::string& base);

/// The entries of an index text over the (uncompressed) data, in index order; the names
/// only go into the messages. Throws FileError as ReadDictd does for the index.
std::vector<DictdEntry> ParseDictd(std::string_view index, std::string_view data, const std::string& indexPath,
                                   const std::string& dictPath);

}  // namespace trovik

#pragma once

#include <string>
#include <string_view>

namespace trovik {

/// Find in item's marking: every non-overlapping occurrence of `searchText` in `plainText`,
/// ignoring Windows-1251 letter case, wrapped in "@`" ... "`@" (accent colour and bold),
/// the occurrence kept in its own case. An empty search text marks nothing.
///
///     MarkOccurrences("Cat and cat, CAT.", "cat") == "@`Cat`@ and @`cat`@, @`CAT`@."
std::string MarkOccurrences(std::string_view plainText, std::string_view searchText);

}  // namespace trovik

#include "find_in_item.h"

namespace trovik {

std::string MarkOccurrences(std::string_view plainText, std::string_view) { return std::string(plainText); }  // TODO

}  // namespace trovik

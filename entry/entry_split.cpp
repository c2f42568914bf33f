#include "entry_split.h"

namespace trovik {

EntryParts SplitEntryLine(std::string_view line) { return {line, {}}; }  // TODO

}  // namespace trovik

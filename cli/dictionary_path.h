#pragma once

#include <string>

namespace trovik::cli {

/// The dictionary the program reads when no --dict is given: DICT/dict1.txts beside the
/// executable (portable layout), else ../share/trovik/DICT/dict1.txts (installed layout).
/// When neither exists, the portable path, so the error names what was looked for.
std::string DefaultDictionaryPath();

}  // namespace trovik::cli

#pragma once

#include <string>

#include "engine.h"

namespace trovik::cli {

/// The engine's state after a lookup as one JSON object (UTF-8, one line):
/// {"query", "key", "mode", "hint", "history", "rows": [{"headword", "line", "via"}], "row",
///  "head": [run...], "article": [run...]}, a run being
/// {"text", "font", "charset", "color": "#rrggbb" | "windowtext", "bold", "italic", "size"},
/// and an article run that shows an explained label also "explain": "noun существительное".
/// A row's "via" is null for a row the search itself found, else why it was added ("form",
/// "layout", "spelling"). `shownRow` < 0 gives "row": null.
std::string ToJson(const Engine& engine, int shownRow);

}  // namespace trovik::cli

#pragma once

#include <string>
#include <vector>

#include "engine.h"

namespace trovik::cli {

/// A pane's runs as terminal text (UTF-8, transcriptions as IPA). With `ansi`, bold,
/// italic and colours become escape sequences; the scheme's own text colour is left to
/// the terminal's default, so the light scheme stays readable on a dark terminal.
std::string FormatRuns(const std::vector<StyledRun>& runs, const ColorScheme& colors, bool ansi);

/// The human output: "Found: N", the headwords one per line (rescued ones marked), then
/// the shown entry; with `labels`, then "Labels:" and each label of the entry that the
/// labels file explains, once, in the order the entry shows them: "n. - noun существительное".
std::string FormatResult(const Engine& engine, bool ansi, bool labels = false);

/// The headwords, one per line; with `marked`, a rescued headword shows what it answers:
/// "делать ← делаю".
std::string FormatList(const Engine& engine, bool marked);

}  // namespace trovik::cli

#pragma once
// The characters that mark up a dictionary line and the text a pane renders. The importer
// writes them, the pre-pass adds them, the renderer turns them into styles.

namespace trovik {

/// Toggles bold (the grave accent, 0x60).
inline constexpr char kBoldMarker = '`';
/// Toggles italic.
inline constexpr char kItalicMarker = '\\';
/// Toggles the accent colour.
inline constexpr char kAccentMarker = '@';
/// Enclose a transcription, shown in the phonetic font: "[kat]".
inline constexpr char kTranscriptionOpen = '[';
inline constexpr char kTranscriptionClose = ']';
/// Enclose an aside, shown as "(" and ")".
inline constexpr char kAsideOpen = '{';
inline constexpr char kAsideClose = '}';
/// Shown as a line break.
inline constexpr char kLineBreak = '|';
/// Starts a label ("_n.", "_pl "), which the pre-pass turns into a marker pair.
inline constexpr char kLabelStart = '_';

/// The brackets of an aside or a transcription: "(", "{", "[", and ")", "}", "]".
inline constexpr bool OpensBracket(char c) { return c == '(' || c == kAsideOpen || c == kTranscriptionOpen; }
inline constexpr bool ClosesBracket(char c) { return c == ')' || c == kAsideClose || c == kTranscriptionClose; }

}  // namespace trovik

#pragma once

namespace trovik {

enum class Pane { Head, Article };  // RxRichEdit2 (headword and transcription), RxRichEdit1

/// What the engine asks of the window it drives, and what it tells it changed.
/// Every call has a do-nothing default, so a front end overrides only what it shows.
/// The engine's state stays the truth: a front end reads it back after a change.
class EngineEvents {
 public:
  virtual ~EngineEvents() = default;

  /// The warning sound (an empty search box on Enter).
  virtual void Beep() {}
  /// Put the keyboard focus into the search box.
  virtual void FocusSearchBox() {}
  /// Bring back the window's normal size and place the focus (window geometry rules);
  /// called at the end of RunSearch and OrderedCharsSearch.
  virtual void RestoreWindowSize() {}
  /// Show or hide the "||" button and repaint it at once: the blink that is the only
  /// sign of progress during an ordered-characters scan.
  virtual void SetOrderedButtonVisible(bool /*visible*/) {}

  /// The search box text or its history changed.
  virtual void SearchBoxChanged() {}
  /// The list rows, the selected row or the hint changed.
  virtual void ListChanged() {}
  /// A pane's runs were replaced (emptied or rendered anew).
  virtual void PaneChanged(Pane) {}
};

}  // namespace trovik

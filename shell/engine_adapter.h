#pragma once
// The one place where the engine's state reaches the widgets: the engine reports what
// changed, and the adapter copies it into the search box, the list and the panes.

#include <functional>
#include <optional>
#include <string>

#include "engine.h"
#include "engine_events.h"
#include "pane_writer.h"

class QComboBox;
class QString;
class QPushButton;
class QTextEdit;

namespace trovik {

class ResultListModel;
class ResultListView;

class EngineAdapter : public EngineEvents {
 public:
  struct Widgets {
    QComboBox* EditSeek;
    ResultListView* StringGrid1;
    ResultListModel* rows;
    QPushButton* Button2;
    QTextEdit* RxRichEdit2;  // head
    QTextEdit* RxRichEdit1;  // article
  };

  /// `restoreWindowSize` is the window's own geometry rule.
  EngineAdapter(Engine& engine, Widgets widgets, std::function<void()> restoreWindowSize);

  void SetPhoneticGlyphs(PhoneticGlyphs glyphs) { glyphs_ = glyphs; }

  /// The user moved the list's current row (click, arrow keys): the engine selects it and
  /// the entry follows.
  void RowChosen(int row);
  /// The user edited the search box.
  void SearchTextEdited(const QString& text);

  void Beep() override;
  void FocusSearchBox() override;
  void RestoreWindowSize() override;
  void SetOrderedButtonVisible(bool visible) override;
  void SearchBoxChanged() override;
  void ListChanged() override;
  void PaneChanged(Pane pane) override;

 private:
  // What identifies one filling of the list: every refill starts from an emptied list
  // under a new key or mode, so a change of any of these means the rows were replaced.
  struct RowsStamp {
    std::string query;
    std::optional<QueryMode> mode;  // none before the first filling
    std::size_t count = 0;
    bool operator==(const RowsStamp&) const = default;
  };

  Engine& engine_;
  Widgets w_;
  std::function<void()> restoreWindowSize_;
  PhoneticGlyphs glyphs_ = PhoneticGlyphs::Ipa;
  RowsStamp shownRows_;
  bool updatingSearchBox_ = false;
};

}  // namespace trovik

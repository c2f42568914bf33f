/*
 * Connects the engine and the widgets both ways. User actions become engine calls, and the
 * engine's change reports are copied into the search box, list and panes. updatingSearchBox_ makes
 * SearchTextEdited ignore edits raised while SearchBoxChanged writes the box. shownRows_ lets
 * ListChanged reset the model only when the rows were replaced.
 */
#include "engine_adapter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "engine.h"
#include "qt_text.h"
#include "result_list.h"

namespace trovik {

EngineAdapter::EngineAdapter(Engine& engine, Widgets widgets, std::function<void()> restoreWindowSize)
    : engine_(engine), w_(widgets), restoreWindowSize_(std::move(restoreWindowSize)) {}

void EngineAdapter::RowChosen(int row) {
  // A negative row means no row is current, so nothing is selected.
  if (row < 0) return;
  engine_.SelectRow(row);
  engine_.PaintSelectedRow();
}

void EngineAdapter::SearchTextEdited(const QString& text) {
  if (!updatingSearchBox_) engine_.SetSearchText(ToCp1251(text));
}

void EngineAdapter::Beep() { QApplication::beep(); }

void EngineAdapter::FocusSearchBox() { w_.EditSeek->setFocus(); }

void EngineAdapter::RestoreWindowSize() { restoreWindowSize_(); }

void EngineAdapter::SetOrderedButtonVisible(bool visible) {
  // The scan runs without the event loop, so the button is repainted here and now.
  w_.Button2->setVisible(visible);
  // A hidden widget paints nothing, so hiding repaints the parent over the area the button
  // covered.
  if (visible)
    w_.Button2->repaint();
  else
    w_.Button2->parentWidget()->repaint(w_.Button2->geometry());
}

void EngineAdapter::SearchBoxChanged() {
  updatingSearchBox_ = true;
  QComboBox* box = w_.EditSeek;
  const auto& history = engine_.History();
  // The history only grows, at the top.
  if (static_cast<std::size_t>(box->count()) != history.size()) {
    // The box already holds the history's last count() entries. The missing ones go in at row 0,
    // newest last; for example, count 2 and size 5 insert history[2], history[1] and then
    // history[0], which ends on top.
    for (std::size_t i = static_cast<std::size_t>(box->count()); i < history.size(); ++i)
      box->insertItem(0, ToQString(history[history.size() - 1 - i]));
  }
  const QString text = ToQString(engine_.SearchText());
  // The text is set only when it differs, since setting it anew could move the caret of a text
  // being typed.
  if (box->currentText() != text) box->setEditText(text);
  updatingSearchBox_ = false;
}

void EngineAdapter::ListChanged() {
  // The rows count as replaced when any of query, mode or row count differs; otherwise only the
  // selection and view are brought up to date.
  const RowsStamp stamp{engine_.LastQuery(), engine_.LastQueryMode(), engine_.ResultLines().size()};
  if (stamp != shownRows_) {
    shownRows_ = stamp;
    w_.rows->RowsReplaced();
  }
  const QModelIndex current = w_.rows->index(engine_.SelectedRow(), 0);
  // The index is set only when it differs, so no needless change of the current row is signalled.
  if (w_.StringGrid1->currentIndex() != current) w_.StringGrid1->setCurrentIndex(current);
  w_.StringGrid1->scrollTo(current);
  w_.StringGrid1->viewport()->update();
  QString hint = ToQString(engine_.Hint());
  // Any rescue hint goes on its own line below the engine's hint.
  if (const std::string rescued = engine_.RescueHint(); !rescued.empty()) hint += "\n" + ToQString(rescued);
  if (w_.StringGrid1->toolTip() != hint) w_.StringGrid1->setToolTip(hint);
  engine_.PaintSelectedRow();
}

void EngineAdapter::PaneChanged(Pane pane) {
  // A label of the article explains itself in a tool tip.
  const RunTooltip explain = [this](const StyledRun& run) { return engine_.ExplainLabel(run); };
  // Only article runs get tool tips; the head pane gets none.
  WriteRuns(pane == Pane::Head ? w_.RxRichEdit2 : w_.RxRichEdit1, engine_.PaneRuns(pane), glyphs_,
            pane == Pane::Article ? explain : RunTooltip());
}

}  // namespace trovik

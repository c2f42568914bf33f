#pragma once
// The list of found headwords (StringGrid1): a view over the engine's rows. The rows, the
// selected row and the colours are the engine's; nothing here keeps a copy of them.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace trovik {

class Engine;

/// What a rescued row answers, shown after its headword (" ← делаю"); empty for other rows.
QString RescueMark(const Engine& engine, int row);

/// The engine's rows as a one-column table; texts are converted only when shown. A rescued
/// row reads "делать ← делаю".
class ResultListModel : public QAbstractTableModel {
 public:
  explicit ResultListModel(const Engine& engine, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  /// The rows were replaced: the view reads them all again.
  void RowsReplaced();

 private:
  const Engine& engine_;
};

/// The selected row's highlight, fixed in both colour schemes: 0xD9FECB in 0x00BBGGRR.
inline constexpr unsigned kSelectedRowColor = 0xD9FECB;

/// Paints a cell as the list always did (StringGrid1DrawCell): the selected row, when
/// there are results, in kSelectedRowColor with black text, other rows in BackColor and
/// TextColor; the text 3 pixels right of and 1 pixel below the cell's corner.
class ResultListDelegate : public QStyledItemDelegate {
 public:
  explicit ResultListDelegate(const Engine& engine, QObject* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const Engine& engine_;
};

/// The list view: one column, whole rows, a vertical scroll bar, no headers. Typed letters
/// go to the window's letter jump instead of the view's own keyboard search.
class ResultListView : public QTableView {
 public:
  explicit ResultListView(QWidget* parent = nullptr);
  void keyboardSearch(const QString&) override {}
  /// The default row height, in pixels.
  void SetRowHeight(int pixels);
  int RowHeight() const;
};

}  // namespace trovik

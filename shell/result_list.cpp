/*
 * Shows the engine's result rows as a single-column table. The model holds no rows of its own:
 * each call reads the row count, a row's text and its rescue mark from the engine, so after the
 * engine changes, RowsReplaced must run for views to query again. The delegate paints each row
 * itself and takes the highlighted row and the colours from the engine instead of from the view's
 * selection state. The view is set up as a headerless list with a fixed, settable row height.
 */
#include "result_list.h"

#include <QHeaderView>
#include <QPainter>

#include "engine.h"
#include "qt_text.h"

namespace trovik {

ResultListModel::ResultListModel(const Engine& engine, QObject* parent)
    : QAbstractTableModel(parent), engine_(engine) {}

// A flat list: no index has children.
int ResultListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : engine_.RowCount();
}

int ResultListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QString RescueMark(const Engine& engine, int row) {
  // The source word comes from the engine as a whole, not per row, so each rescued row shows the
  // same one.
  if (engine.RowVia(row) == RescueKind::None) return {};
  return QString(" \u2190 ") + ToQString(engine.RescuedFrom());  // "делать ← делаю"
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return ToQString(engine_.RowText(index.row())) + RescueMark(engine_, index.row());
}

// The rows already changed inside the engine, so an empty reset is enough to make views drop
// cached rows and selection and read them again.
void ResultListModel::RowsReplaced() {
  beginResetModel();
  endResetModel();
}

ResultListDelegate::ResultListDelegate(const Engine& engine, QObject* parent)
    : QStyledItemDelegate(parent), engine_(engine) {}

void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  // The highlight follows the engine's selected row, and only while it has result lines.
  const bool selected = index.row() == engine_.SelectedRow() && !engine_.ResultLines().empty();
  const ColorScheme& colors = engine_.Colors();
  painter->save();
  painter->fillRect(option.rect, ToQColor(selected ? kSelectedRowColor : colors.BackColor));
  painter->setPen(selected ? QColor(Qt::black) : ToQColor(colors.TextColor));
  painter->setFont(option.font);
  // Text is inset by 3 pixels on the left and 1 pixel at the top.
  const QRect textRect = option.rect.adjusted(3, 1, 0, 0);
  const QString head = ToQString(engine_.RowText(index.row()));
  QRect drawn;
  // drawn receives the head's bounding box, so the mark starts right after its text.
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, head, &drawn);
  // A rescued row says what it answers, in a colour halfway to the background.
  if (const QString mark = RescueMark(engine_, index.row()); !mark.isEmpty()) {
    const QColor text = painter->pen().color(), back = ToQColor(selected ? kSelectedRowColor : colors.BackColor);
    // Each channel is averaged; black text on white, (0,0,0) and (255,255,255), gives
    // (127,127,127).
    painter->setPen(QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                           (text.blue() + back.blue()) / 2));
    painter->drawText(textRect.adjusted(drawn.width(), 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      mark);
  }
  painter->restore();
}

ResultListView::ResultListView(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  // A minimum of 1 lets SetRowHeight set small heights, and Fixed stops the rows from being
  // resized by hand.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setShowGrid(true);
}

// The height applies to every row through the header's default section size.
void ResultListView::SetRowHeight(int pixels) { verticalHeader()->setDefaultSectionSize(pixels); }

int ResultListView::RowHeight() const { return verticalHeader()->defaultSectionSize(); }

}  // namespace trovik

#include "result_list.h"

#include <QHeaderView>
#include <QPainter>

#include "engine.h"
#include "qt_text.h"

namespace trovik {

ResultListModel::ResultListModel(const Engine& engine, QObject* parent)
    : QAbstractTableModel(parent), engine_(engine) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : engine_.RowCount();
}

int ResultListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return ToQString(engine_.RowText(index.row()));
}

void ResultListModel::RowsReplaced() {
  beginResetModel();
  endResetModel();
}

ResultListDelegate::ResultListDelegate(const Engine& engine, QObject* parent)
    : QStyledItemDelegate(parent), engine_(engine) {}

void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  const bool selected = index.row() == engine_.SelectedRow() && !engine_.ResultLines().empty();
  const ColorScheme& colors = engine_.Colors();
  painter->save();
  painter->fillRect(option.rect, ToQColor(selected ? kSelectedRowColor : colors.BackColor));
  painter->setPen(selected ? QColor(Qt::black) : ToQColor(colors.TextColor));
  painter->setFont(option.font);
  const QRect textRect = option.rect.adjusted(3, 1, 0, 0);
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  painter->restore();
}

ResultListView::ResultListView(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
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

void ResultListView::SetRowHeight(int pixels) { verticalHeader()->setDefaultSectionSize(pixels); }

int ResultListView::RowHeight() const { return verticalHeader()->defaultSectionSize(); }

}  // namespace trovik

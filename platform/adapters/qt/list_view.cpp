#include "qt/list_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace plov {

class ListView::Model final : public QAbstractTableModel {
public:
    Model(std::vector<ListColumn> columns, QObject* parent)
        : QAbstractTableModel{parent}, columns_{std::move(columns)} {}

    void setRows(std::shared_ptr<const ListRows> rows) {
        const bool sameCount = rows->size() == rows_->size();
        if (!sameCount) beginResetModel();
        rows_ = std::move(rows);
        if (!sameCount) endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(rows_->size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(columns_.size()); }

    QVariant data(const QModelIndex& cell, int role) const override {
        const std::vector<Text>& row = rows_->at(cell.row());
        if (role != Qt::DisplayRole || cell.column() >= std::ssize(row)) return {};
        return QString::fromStdString(trim(row[cell.column()]));
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        return QString::fromStdString(columns_.at(column).heading);
    }

private:
    std::vector<ListColumn> columns_;
    std::shared_ptr<const ListRows> rows_ = std::make_shared<ListRows>();
};

ListView::ListView(const std::vector<ListColumn>& columns) : model_{new Model{columns, this}} {
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setVisible(
        std::ranges::any_of(columns, [](const ListColumn& column) { return !column.heading.empty(); }));

    for (int column = 0; column < std::ssize(columns); ++column) {
        const int cells = (columns[column].width + 2) * fontMetrics().horizontalAdvance('0');
        setColumnWidth(column, std::max(cells, horizontalHeader()->sectionSizeHint(column)));
        columnsWidth_ += columnWidth(column);
    }
    horizontalHeader()->setStretchLastSection(true);
}

void ListView::setRows(std::shared_ptr<const ListRows> rows) {
    const int before = highlighted();
    model_->setRows(std::move(rows));
    highlight(before);
    viewport()->update();
}

void ListView::highlight(int row) {
    if (row != highlighted() || !selectionModel()->hasSelection())
        selectionModel()->setCurrentIndex(model_->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QSize ListView::sizeHint() const {
    const int rows = std::clamp(model_->rowCount({}), 10, 22);
    return QSize{columnsWidth_ + verticalScrollBar()->sizeHint().width(),
                 horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize()}
        .grownBy(QMargins{} + frameWidth());
}

// Home and End go to the first and last row, as in a list, rather than along the row.
QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveHome && action != MoveEnd) return QTableView::moveCursor(action, modifiers);
    return model_->index(action == MoveHome ? 0 : model_->rowCount({}) - 1, 0);
}

void ListView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    scrollTo(currentIndex(), PositionAtCenter);
}

} // namespace plov

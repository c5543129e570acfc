#pragma once

#include "runtime/desktop.h"

#include <QTableView>

namespace plov {

/// Reads only the cells in sight, so the number of rows does not matter.
class ListView final : public QTableView {
public:
    explicit ListView(const std::vector<ListColumn>& columns);

    void setRows(std::shared_ptr<const ListRows> rows);

    int highlighted() const { return currentIndex().row(); }
    void highlight(int row);

    QSize sizeHint() const override;

private:
    class Model;

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void showEvent(QShowEvent* event) override;

    Model* model_;
    int columnsWidth_ = 0;
};

} // namespace plov

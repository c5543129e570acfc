#pragma once

#include "qt/typesetter.h"

#include <QAbstractScrollArea>

namespace plov {

/// A report page on the screen.
class PageView final : public QAbstractScrollArea {
public:
    PageView();

    void setPage(const Path& file);

    /// A percentage, "Ancho" or "Página".
    void setZoom(const Text& zoom);

    QSize sizeHint() const override { return {1100, 900}; }

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    double scale() const;
    QSize sheetSize() const;
    void updateScrollBars();
    void paintMarks(QPainter& painter);

    Path file_;
    Text zoom_;
    Page page_;
    QString failure_; ///< shown in place of a page that cannot be drawn
    Typesetter typesetter_;
    std::map<Text, QImage> pictures_;
};

} // namespace plov

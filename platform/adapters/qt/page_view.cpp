#include "qt/page_view.h"

#include <QGlyphRun>
#include <QPainter>
#include <QScrollBar>

namespace plov {
namespace {

constexpr int margin = 12;

void paintText(QPainter& painter, const SetText& text, double size) {
    QList<quint32> indexes;
    QList<QPointF> positions;
    double x = 0;
    for (const char16_t character : text.characters) {
        const Face::Glyph glyph = text.face->glyph(character);
        indexes << glyph.index;
        positions << QPointF{x, 0};
        x += glyph.advance;
    }
    QGlyphRun run;
    run.setRawFont(text.face->font());
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);

    const double scale = size * pagePerPoint / Face::unitsPerEm;
    painter.save();
    painter.translate(text.origin);
    painter.scale(scale * text.narrowing, scale);
    painter.drawGlyphRun({}, run);
    painter.restore();
}

} // namespace

PageView::PageView() {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // or fitting the width would make it come and go
    viewport()->setBackgroundRole(QPalette::Dark);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) bar->setSingleStep(30);
}

void PageView::setPage(const Path& file) {
    if (file == file_) return;
    file_ = file;
    failure_.clear();
    try {
        page_ = readPage(file);
        for (const TextMark& mark : page_.texts) typesetter_.set(page_, mark); // painting must not throw
    } catch (const Failure& failure) {
        page_ = {};
        failure_ = failure.what();
    }
    verticalScrollBar()->setValue(0);
    updateScrollBars();
}

void PageView::setZoom(const Text& zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    updateScrollBars();
}

void PageView::paintEvent(QPaintEvent*) {
    const QSize spare = viewport()->size() - sheetSize();
    const QRect sheet{QPoint{std::max(spare.width() / 2, margin) - horizontalScrollBar()->value(),
                             margin - verticalScrollBar()->value()},
                      sheetSize()};
    QPainter painter{viewport()};
    painter.fillRect(sheet.translated(2, 2), palette().shadow());
    painter.fillRect(sheet, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(sheet.marginsRemoved(QMargins{} + margin), Qt::AlignHCenter | Qt::TextWordWrap, failure_);

    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(sheet.topLeft());
    painter.scale(scale(), scale());
    paintMarks(painter);
}

void PageView::resizeEvent(QResizeEvent*) {
    updateScrollBars();
}

// Pixels for each thousandth of an inch.
double PageView::scale() const {
    if (const int percentage = std::atoi(zoom_.c_str()); percentage > 0) return logicalDpiX() * percentage / 100'000.0;
    const QSizeF room = (viewport()->size() - QSize{2 * margin, 2 * margin}).expandedTo({1, 1});
    const double toWidth = room.width() / page_.paper.width;
    return zoom_ == "Página" ? std::min(toWidth, room.height() / page_.paper.height) : toWidth;
}

QSize PageView::sheetSize() const {
    return QSize{page_.paper.width, page_.paper.height} * scale();
}

void PageView::updateScrollBars() {
    const QSize hidden = (sheetSize() + QSize{2 * margin, 2 * margin} - viewport()->size()).expandedTo({0, 0});
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setMaximum(hidden.width());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setMaximum(hidden.height());
    viewport()->update();
}

void PageView::paintMarks(QPainter& painter) {
    for (const ImageMark& mark : page_.images) {
        const auto [known, isNew] = pictures_.try_emplace(mark.file);
        QImage& picture = known->second;
        if (isNew) picture = readPicture(mark.file);
        if (!picture.isNull()) painter.drawImage(pictureArea(picture.size(), mark.box), picture);
    }
    painter.setPen(QPen{Qt::black, ruleThickness});
    for (const auto& [box] : page_.rules) painter.drawLine(box.x, box.y, box.x + box.width, box.y + box.height);
    painter.setPen(QColor{page_.colour});
    for (const TextMark& mark : page_.texts) paintText(painter, typesetter_.set(page_, mark), mark.size);
}

} // namespace plov

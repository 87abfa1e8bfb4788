#include "converters/widgets/arrows.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>

#include <vector>

namespace tarvel::converters {

namespace {

QPixmap drawArrow(QSize size, ArrowDirection direction, const QColor &color, const QColor &background)
{
    QPixmap pm(size);
    pm.fill(background.isValid() ? background : QColor(Qt::transparent));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);

    const qreal w = size.width();
    const qreal h = size.height();
    const qreal margin = h * 0.15;
    const qreal left = margin;
    const qreal right = w - margin;
    const qreal mid = h / 2;
    const qreal headLength = qMin(h * 0.7, (right - left) * 0.5);
    const qreal headHalf = h / 2 - margin;
    const qreal shaftHalf = headHalf * 0.4;

    // Drawn pointing right, then mirrored for a left arrow.
    QPolygonF arrow;
    arrow << QPointF(left, mid - shaftHalf) << QPointF(right - headLength, mid - shaftHalf)
          << QPointF(right - headLength, mid - headHalf) << QPointF(right, mid)
          << QPointF(right - headLength, mid + headHalf) << QPointF(right - headLength, mid + shaftHalf)
          << QPointF(left, mid + shaftHalf);
    if (direction == ArrowDirection::Left) {
        for (QPointF &pt : arrow)
            pt.setX(w - pt.x());
    }
    p.drawPolygon(arrow);
    return pm;
}

} // namespace

QPixmap arrowPicture(QSize size, ArrowDirection direction, const QColor &color, const QColor &background)
{
    // One picture for each kind, whichever window asks and however often: an icon keeps
    // what it has drawn of its picture in Qt's pixmap cache under the picture's key, so a
    // new picture at every opening would leave new entries behind each time.
    struct Drawn
    {
        QSize size;
        ArrowDirection direction;
        QColor color;
        QColor background;
        QPixmap picture;
    };
    static std::vector<Drawn> drawn;
    // Pictures are let go with the application, not after it.
    static const bool cleared = [] {
        qAddPostRoutine([] { drawn.clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    for (const Drawn &d : drawn)
        if (d.size == size && d.direction == direction && d.color == color && d.background == background)
            return d.picture;
    QPixmap picture = drawArrow(size, direction, color, background);
    // The windows ask for a handful of kinds; a caller with many more gets its own copies.
    if (drawn.size() < 32)
        drawn.push_back({size, direction, color, background, picture});
    return picture;
}

} // namespace tarvel::converters

#include "converters/widgets/arrows.h"

#include <QPainter>
#include <QPolygonF>

namespace tarvel::converters {

QPixmap arrowPicture(QSize size, ArrowDirection direction, const QColor &color, const QColor &background)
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

} // namespace tarvel::converters

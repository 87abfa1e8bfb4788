#include "converters/widgets/arrows.h"

#include "data/widgets/scaledpicture.h"

#include <QApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>

namespace tarvel::converters {

namespace {

class ArrowIconEngine final : public QIconEngine
{
public:
    ArrowIconEngine(ArrowDirection direction, const QColor &color) : direction(direction), color(color) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pm);
    }

    // QIcon asks for the size in device pixels and sets the ratio itself.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pm = arrowPicture(size, direction, color);
        if (mode != QIcon::Disabled)
            return pm;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }

    QIconEngine *clone() const override { return new ArrowIconEngine(direction, color); }

private:
    ArrowDirection direction;
    QColor color;
};

} // namespace

QPixmap arrowPicture(QSize size, ArrowDirection direction, const QColor &color, const QColor &background,
                     qreal devicePixelRatio)
{
    // Drawn in the picture's own coordinates; the painter scales them to the screen's pixels.
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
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

void showArrow(QLabel *box, ArrowDirection direction, const QColor &color, const QColor &background)
{
    const auto draw = [box, direction, color, background] {
        box->setPixmap(arrowPicture(box->size(), direction, color, background, box->devicePixelRatioF()));
    };
    draw();
    data::redrawOnScreenChange(box, [box, draw] {
        if (box->pixmap().devicePixelRatio() != box->devicePixelRatioF())
            draw();
    });
}

QIcon arrowIcon(ArrowDirection direction, const QColor &color)
{
    return QIcon(new ArrowIconEngine(direction, color));
}

} // namespace tarvel::converters

#include "converters/widgets/wrapcheckbox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarvel::converters {

WrapCheckBox::WrapCheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    QStyleOptionButton indicator = opt;
    const QRect ind = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    indicator.rect = QRect(QPoint(ind.left() + 2, (height() - ind.height()) / 2), ind.size());
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const int textLeft = indicator.rect.right() + 5;
    const QRect textRect(textLeft, 0, width() - textLeft - 2, height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    if (!isEnabled()) {
        // Greyed-out captions are etched, so they stay legible on the teal rows too.
        p.setPen(Qt::white);
        p.drawText(textRect.translated(1, 1), flags, text());
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, flags, text());

    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = p.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text())
                      .adjusted(-1, 0, 1, 0)
                      .intersected(rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace tarvel::converters

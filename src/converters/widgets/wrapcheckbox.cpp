#include "converters/widgets/wrapcheckbox.h"

#include "base/widgets/legibility.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarvel::converters {

WrapCheckBox::WrapCheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

QRect WrapCheckBox::indicatorRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect ind = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    return QRect(QPoint(ind.left() + 2, (height() - ind.height()) / 2), ind.size());
}

shell::ShownText WrapCheckBox::shownText() const
{
    // Clear of the focus frame, which takes the two pixels along every edge of the box.
    const int textLeft = indicatorRect().right() + 5;
    return shell::fitText(text(), font(), QRect(textLeft, 2, width() - textLeft - 2, height() - 4),
                          Qt::AlignLeft | Qt::AlignVCenter, true, shell::smallestCaptionPointSize);
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    QStyleOptionButton indicator = opt;
    indicator.rect = indicatorRect();
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const shell::ShownText shown = shownText();
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    // A greyed-out caption fades towards its row, but stays readable on every row colour.
    p.setPen(isEnabled() ? text : shell::greyedOut(text, palette().color(QPalette::Window)));
    shell::drawShownText(p, shown);

    if (hasFocus()) {
        // Around the whole box: a two-line caption leaves no room for a frame of its own.
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.backgroundColor = palette().color(QPalette::Window);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace tarvel::converters

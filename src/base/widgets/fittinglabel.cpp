#include "base/widgets/fittinglabel.h"

#include <QPainter>

namespace tarvel::shell {

bool FittingLabel::drawsItself() const
{
    // Pictures and formatted text keep the label's own drawing.
    return pixmap().isNull() && textFormat() != Qt::RichText
           && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

ShownText FittingLabel::shownText() const
{
    // A label's text starts at its top, so a closing line break shows nothing.
    QString shown = text();
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    const int m = margin();
    return fitText(shown, font(), contentsRect().adjusted(m, m, -m, -m), alignment(), true, smallestCaptionPointSize);
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    drawShownText(p, shownText());
}

} // namespace tarvel::shell

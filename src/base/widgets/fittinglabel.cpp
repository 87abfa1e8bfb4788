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
    return fitText(shown, selectable ? designed : font(), contentsRect().adjusted(m, m, -m, -m), alignment(), true,
                   smallestCaptionPointSize);
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    if (selectable) {
        applyFit(shownText());
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    drawShownText(p, shownText());
}

void FittingLabel::makeSelectable()
{
    designed = font();
    selectable = true;
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void FittingLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !fitting)
        designed = font();
    QLabel::changeEvent(event);
}

void FittingLabel::applyFit(const ShownText &shown)
{
    fitting = true;
    if (font() != shown.font)
        setFont(shown.font);
    const bool wrap = shown.lines.size() > 1;
    if (wordWrap() != wrap)
        setWordWrap(wrap);
    fitting = false;
}

} // namespace tarvel::shell

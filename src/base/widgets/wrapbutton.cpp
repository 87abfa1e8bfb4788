#include "base/widgets/wrapbutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarvel::shell {

WrapButton::WrapButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // An automatic default button would take a different look whenever it has the
    // focus in a dialog; Enter is handled below instead.
    setAutoDefault(false);
}

void WrapButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A held key presses once.
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

ShownText WrapButton::shownText() const
{
    // Runs of blanks are part of the caption's layout (they push words onto the next
    // line), so lines break only where the text would overflow and keep every blank. A
    // line break in the caption starts a new line, even at its end. The two pixels all
    // round are the focus frame's (programstyle.h).
    return fitText(text(), font(), rect().adjusted(4, 2, -4, -2), Qt::AlignHCenter | Qt::AlignVCenter, true,
                   smallestCaptionPointSize);
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt); // face, picture and focus frame

    if (text().isEmpty())
        return;
    ShownText shown = shownText();
    if (isDown())
        shown.area.translate(1, 1);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawShownText(p, shown);
}

} // namespace tarvel::shell

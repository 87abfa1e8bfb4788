#include "shell/widgets/programstyle.h"

#include "shell/widgets/legibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace tarvel::shell {

namespace {

// What the frame is drawn on: a push button's face, otherwise the nearest filled background.
QColor surfaceBehind(const QWidget *w, const QStyleOption *option)
{
    if (qobject_cast<const QPushButton *>(w))
        return option->palette.color(QPalette::Button);
    for (const QWidget *v = w; v; v = v->parentWidget()) {
        if (v->autoFillBackground() || v->isWindow())
            return v->palette().color(v->backgroundRole());
    }
    return option->palette.color(QPalette::Window);
}

} // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameFocusRect || !qobject_cast<const QAbstractButton *>(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Two pixels wide, solid, in black or yellow, whichever stands out on the surface.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(frameColorOn(surfaceBehind(widget, option)), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // On a push button it runs along the edge, wherever the base style asks for it: a
    // few pixels in, it would strike through the caption of a low button.
    const QRect along = qobject_cast<const QPushButton *>(widget) ? widget->rect() : option->rect;
    painter->drawRect(QRectF(along).adjusted(1, 1, -1, -1));
    painter->restore();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Some styles leave the push button's frame out altogether; drawing it twice is harmless.
    // It runs along the button's edge, clear of the caption (drawPrimitive).
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(*option);
        drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}

void useProgramStyle()
{
    if (qobject_cast<ProgramStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace tarvel::shell

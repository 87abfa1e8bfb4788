#include "base/widgets/programstyle.h"

#include "base/widgets/heldkeys.h"
#include "base/widgets/legibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>

#include <vector>

namespace tarvel::shell {

namespace {

// Styles keep what they have drawn (a button's face, a frame) in Qt's pixmap cache under
// a key that holds the palette's cache key. Every widget given colours of its own has a
// palette with a key of its own, so every opening of a window would add new entries,
// kept until the cache is full. Drawn with one shared palette for each set of colours,
// the keys repeat and a window opened again finds what it drew before. The program has
// a few sets of colours; past the bound a palette is drawn with as it comes.
constexpr std::size_t kSharedPalettes = 64;

class SharedPalette
{
public:
    explicit SharedPalette(const QStyleOption *option)
    {
        if (!option)
            return;
        static std::vector<QPalette> shared;
        const QPalette &own = option->palette;
        auto it = std::find(shared.begin(), shared.end(), own);
        if (it == shared.end()) {
            if (shared.size() >= kSharedPalettes)
                return;
            shared.push_back(own);
            return;
        }
        if (it->cacheKey() == own.cacheKey())
            return;
        // The option belongs to the caller, which drew it up for this one call; it is
        // handed back as it came.
        target = const_cast<QStyleOption *>(option);
        saved = own;
        const QPalette::ColorGroup group = own.currentColorGroup();
        target->palette = *it;
        target->palette.setCurrentColorGroup(group);
    }
    ~SharedPalette()
    {
        if (target)
            target->palette = saved;
    }
    SharedPalette(const SharedPalette &) = delete;
    SharedPalette &operator=(const SharedPalette &) = delete;

private:
    QStyleOption *target = nullptr;
    QPalette saved;
};

// The nearest filled background at or above w: what lies around a control.
QColor filledBackground(const QWidget *w, const QStyleOption *option)
{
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
    const SharedPalette shared(option);
    if (element != PE_FrameFocusRect || !qobject_cast<const QAbstractButton *>(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    if (auto *push = qobject_cast<const QPushButton *>(widget)) {
        // On a push button it runs along the edge, wherever the base style asks for it: a
        // few pixels in, it would strike through the caption of a low button. Its two
        // pixels are one ring that stands out from the window around the button and,
        // inside it, one that stands out from the button's face (black or yellow each),
        // so the frame is seen on a dark window as on a light one.
        const QRectF edge(push->rect());
        const QColor outer = frameColorOn(filledBackground(push->parentWidget(), option));
        const QColor inner = frameColorOn(option->palette.color(QPalette::Button));
        const auto ring = [painter](const QRectF &r, const QColor &c) {
            painter->fillRect(QRectF(r.left(), r.top(), r.width(), 1), c);
            painter->fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), c);
            painter->fillRect(QRectF(r.left(), r.top() + 1, 1, r.height() - 2), c);
            painter->fillRect(QRectF(r.right() - 1, r.top() + 1, 1, r.height() - 2), c);
        };
        ring(edge, outer);
        ring(edge.adjusted(1, 1, -1, -1), inner);
    } else {
        // Two pixels wide, solid, in black or yellow, whichever stands out on the surface.
        QPen pen(frameColorOn(filledBackground(widget, option)), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const SharedPalette shared(option);
    QProxyStyle::drawControl(element, option, painter, widget);
    // Some styles leave the push button's frame out altogether; drawing it twice is harmless.
    // It runs along the button's edge, clear of the caption (drawPrimitive).
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(*option);
        drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const SharedPalette shared(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void useProgramStyle()
{
    countHeldKeysOnce();
    if (qobject_cast<ProgramStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace tarvel::shell

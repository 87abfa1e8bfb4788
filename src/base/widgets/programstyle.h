#pragma once
// The program's widget style: the platform's, except that a control with the keyboard
// focus always shows it with a clear frame. Many styles draw the frame only once the
// user has pressed Tab, which leaves the focus invisible when a window opens with it on
// a button. On a push button the frame takes the outermost two pixels all round, so a
// caption laid out inside them (wrapbutton.h) is never drawn over. It also draws every
// set of colours with one shared palette, so that what the platform's style keeps of its
// drawing is found again when a window opens once more.

#include <QProxyStyle>

namespace tarvel::shell {

class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

// Makes ProgramStyle the application's style and a held key one press (heldkeys.h),
// once; every window calls it.
void useProgramStyle();

} // namespace tarvel::shell

/*
 * Sets the look that program windows share: twip geometry scaled by the widget's logical DPI, font
 * faces with substitute families, palette colours, and a built-in icon and pointer.
 * applyWindowLook applies the style, dark-blue background, icon and pointer to a window. The icon
 * and pointer are built on the first call and shared by every later one.
 */
#include "base/widgets/look.h"

#include "base/widgets/programstyle.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace tarvel::shell {

int twipsToPixels(const QWidget *w, int twips)
{
    // Without a widget, 96 DPI is assumed.
    const int dpi = w ? w->logicalDpiX() : 96;
    return int(std::lround(twips * dpi / 1440.0));
}

QRect twipsRect(const QWidget *w, int left, int top, int width, int height)
{
    // Convert the edges, not the sizes, so neighbouring controls keep meeting exactly.
    const int l = twipsToPixels(w, left);
    const int t = twipsToPixels(w, top);
    // At 96 DPI, left 7 and width 8 twips put the edges at 0.47 and 1 pixels, rounded to 0 and 1.
    // The rect is then 1 pixel wide, and a neighbour starting at 15 twips begins exactly at pixel
    // 1.
    return QRect(l, t, twipsToPixels(w, left + width) - l, twipsToPixels(w, top + height) - t);
}

QFont programFont(FontFace face, qreal pointSize, bool bold)
{
    QFont f;
    // The families are tried in the order listed and the first installed one is used, so each face
    // names its own family before the substitutes.
    switch (face) {
    case FontFace::MsSansSerif:
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        break;
    case FontFace::Arial:
        f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        break;
    case FontFace::TimesNewRoman:
        f.setFamilies(
            {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        break;
    }
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void setColors(QWidget *w, const QColor &text, const QColor &background)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    // An invalid colour leaves the background roles as they were and turns filling off, so
    // whatever lies beneath shows through.
    if (background.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, background);
        w->setAutoFillBackground(true);
    } else {
        w->setAutoFillBackground(false);
    }
    w->setPalette(p);
}

QIcon programIcon()
{
    // Rendered from data/src/icon/tarvel.svg, the same pictures the desktop menu shows;
    // built into the program so its windows never lose their icon.
    static const QIcon icon = [] {
        QIcon i;
        const QDir sizes(QStringLiteral(":/icon"));
        // Each subdirectory is named by its pixel size and holds the picture of that size.
        for (const QString &size : sizes.entryList(QDir::Dirs))
            i.addFile(sizes.filePath(size + QStringLiteral("/tarvel.png")), QSize(size.toInt(), size.toInt()));
        return i;
    }();
    return icon;
}

QCursor programCursor()
{
    static const QCursor cursor = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(1, 22);
        arrow.lineTo(6.5, 17);
        arrow.lineTo(10.5, 26);
        arrow.lineTo(14, 24.5);
        arrow.lineTo(10, 15.5);
        arrow.lineTo(17, 15.5);
        arrow.closeSubpath();
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(colors::yellow);
        p.drawPath(arrow);
        p.end();
        // The hotspot (1, 1) is where the arrow path starts, at its tip.
        return QCursor(pm, 1, 1);
    }();
    return cursor;
}

void paintDarkBlue(QWidget *w)
{
    // Only the background: buttons, menus and edit fields keep the platform's colours.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colors::darkBlue);
    w->setPalette(p);
    // Auto-fill makes the widget paint its Window colour itself; a child widget otherwise leaves
    // its background unpainted.
    w->setAutoFillBackground(true);
}

void applyWindowLook(QWidget *window)
{
    useProgramStyle();
    paintDarkBlue(window);
    window->setWindowIcon(programIcon());
    window->setCursor(programCursor());
}

} // namespace tarvel::shell

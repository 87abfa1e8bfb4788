#include "shell/widgets/wrapbutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarvel::shell {

WrapButton::WrapButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);

    // Runs of blanks are part of the caption's layout (they push words onto the next
    // line), so break only where the text would overflow and keep every blank. A line
    // break in the caption starts a new line, even at its end.
    const QRect area = rect().adjusted(4, 2, -4, -2);
    const QFontMetrics fm(font());
    QStringList lines;
    for (const QString &paragraph : QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        QString line;
        const QStringList words = paragraph.split(u' ');
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString candidate = i == 0 ? words[i] : line + u' ' + words[i];
            if (i > 0 && !line.trimmed().isEmpty() && fm.horizontalAdvance(candidate.trimmed()) > area.width()) {
                lines.append(line.trimmed());
                line = words[i];
            } else {
                line = candidate;
            }
        }
        lines.append(line.trimmed());
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = isDown() ? 1 : 0;
    const int total = fm.lineSpacing() * int(lines.size());
    int y = area.top() + (area.height() - total) / 2 + shift;
    for (const QString &l : lines) {
        p.drawText(QRect(area.left() + shift, y, area.width(), fm.lineSpacing()), Qt::AlignHCenter | Qt::AlignVCenter, l);
        y += fm.lineSpacing();
    }
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = rect().adjusted(3, 3, -3, -3);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

} // namespace tarvel::shell

/*
 * Lays captions out in lines and shrinks them until they fit. breakLines splits the text, fitText
 * repeats the split at falling point sizes until ShownText::fits holds, and drawShownText paints
 * the resulting lines as one aligned block. The ShownText carries font, area and lines together,
 * so measuring and drawing use the same layout.
 */
#include "base/widgets/textfit.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tarvel::shell {

int ShownText::height() const
{
    if (lines.isEmpty())
        return 0;
    const QFontMetrics fm(font);
    // Three lines with a line spacing of 15 and a font height of 13 measure 2 × 15 + 13 = 43.
    return int(lines.size() - 1) * fm.lineSpacing() + fm.height();
}

int ShownText::width() const
{
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString &l : lines)
        widest = std::max(widest, fm.horizontalAdvance(l));
    return widest;
}

QStringList breakLines(const QString &text, const QFontMetrics &fm, int width, bool wrap)
{
    QStringList lines;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &paragraph : normalised.split(u'\n')) {
        if (!wrap) {
            lines.append(paragraph.trimmed());
            continue;
        }
        QString line;
        const QStringList words = paragraph.split(u' ');
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString candidate = i == 0 ? words[i] : line + u' ' + words[i];
            // A run of blanks splits into empty words, which never cause a break and are joined
            // into the line. A line that is still blank never breaks either, so a first word wider
            // than width stays whole.
            if (i > 0 && !line.trimmed().isEmpty() && !words[i].isEmpty()
                && fm.horizontalAdvance(candidate.trimmed()) > width) {
                lines.append(line.trimmed());
                line = words[i];
            } else {
                line = candidate;
            }
        }
        lines.append(line.trimmed());
    }
    return lines;
}

ShownText fitText(const QString &text, const QFont &designed, const QRect &area, Qt::Alignment alignment, bool wrap,
                  qreal smallestPointSize)
{
    ShownText shown;
    shown.area = area;
    shown.alignment = alignment;
    const qreal designedSize = designed.pointSizeF() > 0 ? designed.pointSizeF() : 9.0;
    for (qreal size = designedSize;; size -= 0.25) {
        shown.font = designed;
        if (size < designedSize)
            shown.font.setPointSizeF(size);
        shown.lines = breakLines(text, QFontMetrics(shown.font), area.width(), wrap);
        // With a designed size of 9 and a smallest size of 7, the sizes tried are 9, 8.75, and so
        // on down to 7. After 7 the next step would fall below the smallest size, so the 7-point
        // layout is returned even when it does not fit.
        if (shown.fits() || size - 0.25 < smallestPointSize)
            return shown;
    }
}

void drawShownText(QPainter &p, const ShownText &shown)
{
    p.save();
    p.setFont(shown.font);
    const QFontMetrics fm(shown.font);
    const QRect &a = shown.area;
    int y = a.top();
    if (shown.alignment & Qt::AlignVCenter)
        y += (a.height() - shown.height()) / 2;
    else if (shown.alignment & Qt::AlignBottom)
        y += a.height() - shown.height();
    const Qt::Alignment horizontal = shown.alignment & Qt::AlignHorizontal_Mask;
    for (const QString &l : shown.lines) {
        // Each line is drawn top-aligned in a box one font height tall, and y steps down by the
        // line spacing, matching height().
        p.drawText(QRect(a.left(), y, a.width(), fm.height()), int(horizontal | Qt::AlignTop), l);
        y += fm.lineSpacing();
    }
    p.restore();
}

} // namespace tarvel::shell

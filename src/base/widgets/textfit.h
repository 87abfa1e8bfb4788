#pragma once
// Captions that always fit their control: broken onto further lines at blanks and,
// where that is not enough, drawn a little smaller, but never clipped.

#include <QFont>
#include <QRect>
#include <QStringList>

class QFontMetrics;
class QPainter;

namespace tarvel::shell {

// A caption as a control draws it: the font actually used, the area the lines are laid
// out in (control coordinates) and the lines top to bottom.
struct ShownText
{
    QFont font;
    QRect area;
    QStringList lines;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;

    // Height of the lines as drawn, first ascent to last descent.
    int height() const;
    // The widest line.
    int width() const;
    bool fits() const { return width() <= area.width() && height() <= area.height(); }
};

// Controls that lay out their own caption say how they show it, so that a check of
// every window can measure what the user sees.
class ShowsText
{
public:
    virtual ~ShowsText() = default;
    virtual ShownText shownText() const = 0;
};

// Breaks text into lines no wider than width. A line break in the text always starts
// a new line. With wrap, a line also breaks at the blank before the word that would
// overflow; runs of blanks inside a line are kept, since they are part of a caption's
// layout (they push words onto the next line). A single word wider than width stays
// whole. Lines lose their leading and trailing blanks. A line break at the end of the
// text gives an empty last line, which lifts the text when it is centred.
QStringList breakLines(const QString &text, const QFontMetrics &fm, int width, bool wrap);

// The caption in the designed font if it fits area, otherwise in the largest smaller
// size (in steps of a quarter point, down to smallestPointSize) with which it does.
// The result does not fit only when even the smallest size is too big.
ShownText fitText(const QString &text, const QFont &designed, const QRect &area, Qt::Alignment alignment, bool wrap,
                  qreal smallestPointSize);

// The smallest size a caption is reduced to: readable, and not much below the
// program's smallest designed font.
inline constexpr qreal smallestCaptionPointSize = 7.0;

// Draws the lines with the painter's pen, aligned inside the area as a block.
void drawShownText(QPainter &p, const ShownText &shown);

} // namespace tarvel::shell

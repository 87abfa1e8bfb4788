/*
 * Derives readable colours from relative luminance. channel linearises one sRGB component,
 * luminance weights the three linear values, and contrastRatio compares two luminances. greyedOut
 * and frameColorOn are both built on contrastRatio, and mix supplies the colours that greyedOut
 * searches between.
 */
#include "base/widgets/legibility.h"

#include <algorithm>
#include <cmath>

namespace tarvel::shell {

namespace {

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Each channel is rounded, so halfway between 0 and 255 gives 128; the result is opaque
    // whatever the inputs' alpha.
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 keeps the ratio finite. Black on white gives (1 + 0.05) / (0 + 0.05) = 21,
    // and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor greyedOut(const QColor &text, const QColor &background)
{
    // Start from the grey of the text's lightness, so a greyed-out caption loses its
    // colour as well as its strength.
    const int grey = qGray(text.rgb());
    const QColor start(grey, grey, grey);
    const double target = legibleContrast + 0.5;
    if (contrastRatio(start, background) <= target)
        return start;
    // The contrast falls steadily as the colour approaches the background.
    double lo = 0.0, hi = 1.0;
    // Thirty halvings narrow the fraction far below one 8-bit step. lo starts at the grey itself,
    // which exceeds the target, and moves only to fractions that still reach it.
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        if (contrastRatio(mix(start, background, mid), background) >= target)
            lo = mid;
        else
            hi = mid;
    }
    return mix(start, background, lo);
}

QColor frameColorOn(const QColor &background)
{
    // On colors::darkBlue the ratios come to about 1.07 for black and 18 for yellow, so yellow is
    // chosen; a tie goes to black.
    return contrastRatio(Qt::black, background) >= contrastRatio(QColor(255, 255, 0), background) ? QColor(Qt::black)
                                                                                                  : QColor(255, 255, 0);
}

} // namespace tarvel::shell

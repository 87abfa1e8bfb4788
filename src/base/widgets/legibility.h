#pragma once
// Colours that keep texts readable: greyed-out captions and focus frames.

#include <QColor>

namespace tarvel::shell {

// Contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// Contrast that texts and focus frames keep at least against what lies beneath them.
inline constexpr double legibleContrast = 3.0;

// The colour of a greyed-out caption: the enabled text colour faded towards the
// background, so it reads as "not available", yet kept at a contrast of a little more
// than legibleContrast against the background.
QColor greyedOut(const QColor &text, const QColor &background);

// A frame colour that stands out against background: black on light surfaces, yellow
// on dark ones.
QColor frameColorOn(const QColor &background);

} // namespace tarvel::shell

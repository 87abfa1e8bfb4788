#pragma once
// The arrow pictures of the converter windows, drawn rather than loaded so the windows
// need no files, and drawn for the screen they are shown on so they stay sharp at any
// scale.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QLabel;

namespace tarvel::converters {

enum class ArrowDirection { Left, Right };

// A horizontal arrow filling most of a picture of the given size, drawn for a screen of
// the given device pixel ratio; a transparent background when background is invalid.
QPixmap arrowPicture(QSize size, ArrowDirection direction, const QColor &color, const QColor &background = QColor(),
                     qreal devicePixelRatio = 1);

// The arrow filling the picture box, drawn again whenever the box's window comes onto a
// screen of another scale.
void showArrow(QLabel *box, ArrowDirection direction, const QColor &color, const QColor &background);

// The arrow as a button's icon, drawn at whatever size and scale the button asks for.
QIcon arrowIcon(ArrowDirection direction, const QColor &color);

} // namespace tarvel::converters

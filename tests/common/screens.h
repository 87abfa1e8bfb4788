#pragma once
// Screens of different scales side by side, for tests that move a window from one to
// another as a user drags it across monitors.

#include <QList>

class QScreen;
class QWidget;

namespace tarvel::testing {

// Sets the offscreen platform up with one screen for each device pixel ratio, left to
// right. Call before the application object is made.
void useScreensOfScales(const QList<qreal> &ratios);

// The screen of that device pixel ratio, or null.
QScreen *screenOfScale(qreal ratio);

// Moves the shown window onto the screen of that ratio; true once its widgets have it.
bool moveToScreenOfScale(QWidget *window, qreal ratio);

} // namespace tarvel::testing

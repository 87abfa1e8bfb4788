#pragma once
// Not part of the program's interface: for tests and benchmarks, which catch the
// messages the program would show.

#include "base/widgets/messagebox.h"

#include <QPixmap>

#include <functional>

namespace tarvel::shell {

// Routes messages to a function instead of a box; an empty function restores the box.
using MessageSink = std::function<void(const QString &)>;
void setMessageSink(MessageSink sink);

// The warning sign of the boxes, logicalSize pixels square, made for the device pixel
// ratio: the desktop theme's own where it has one that size or scalable, else drawn
// here. Never an enlarged small picture, which looks soft on a scaled screen.
QPixmap warningPixmap(int logicalSize, qreal devicePixelRatio);
// The sign as drawn here.
QPixmap drawnWarningPixmap(int logicalSize, qreal devicePixelRatio);

} // namespace tarvel::shell

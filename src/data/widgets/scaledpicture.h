#pragma once
// Pictures sharp on screens of any scale: the companion of a picture drawn for the
// screen's device pixel ratio (data/companions.h), and a picture box that shows it again
// when its window moves to a screen of another scale.

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace tarvel::data {

// Shows in the box the picture decoded from the file of that fixed name, drawn from its
// companion for the box's screen where there is a sound one: a PNG within the bounds of
// any picture that decodes at exactly its scale of the picture. Else the picture itself.
void showForScreen(QLabel *box, const QString &relativeName, const QImage &picture);

// The fixed name of the picture the box shows, or an empty text when it shows none.
QString shownPicture(const QLabel *box);

// The companion's picture, or a null image: not a PNG, cut short, larger than allowed, or
// (with an expected size) of another size than expected, which its header tells.
QImage decodeCompanion(QByteArrayView bytes, const QSize &expected = QSize());

// Companions whose pixels were decoded so far, in this process.
int companionsDecoded();

// Calls redraw whenever the window of widget is shown or moves to another screen, so
// that what it draws can follow the screen's device pixel ratio. widget must already
// sit in its window.
void redrawOnScreenChange(QWidget *widget, std::function<void()> redraw);

// A picture box loads its current picture again when its window comes onto a screen of
// another scale than the picture was chosen for.
void reloadOnScreenChange(QLabel *box);

} // namespace tarvel::data

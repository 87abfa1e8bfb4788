#pragma once
// Every message the program shows: modal, one OK button, the warning icon, title "Тарвел".

#include <QPixmap>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace tarvel::shell {

// Shows the message and returns when the user has closed it.
void showMessage(const QString &text, QWidget *parent = nullptr);

// The warning sign of the boxes, logicalSize pixels square, made for the device pixel
// ratio: the desktop theme's own where it has one that size or scalable, else drawn
// here. Never an enlarged small picture, which looks soft on a scaled screen.
QPixmap warningPixmap(int logicalSize, qreal devicePixelRatio);
// The sign as drawn here.
QPixmap drawnWarningPixmap(int logicalSize, qreal devicePixelRatio);

// Gives a warning box the sign above in place of the style's.
void useSharpWarningSign(QMessageBox &box);

// Tests route messages to a function instead of a box; an empty function restores the box.
using MessageSink = std::function<void(const QString &)>;
void setMessageSink(MessageSink sink);

} // namespace tarvel::shell

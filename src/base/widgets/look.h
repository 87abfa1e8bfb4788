#pragma once
// The look every window of the program shares: twips, fonts, colours, icon and pointer.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QWidget;

namespace tarvel::shell {

// Window layouts are given in twips: 1440 to the logical inch, 15 to a pixel at 96 DPI.
int twipsToPixels(const QWidget *w, int twips);
QRect twipsRect(const QWidget *w, int left, int top, int width, int height);

enum class FontFace { MsSansSerif, Arial, TimesNewRoman };
QFont programFont(FontFace face, qreal pointSize, bool bold);

namespace colors {
inline const QColor darkBlue{0, 0, 64};
inline const QColor inputBlue{0, 0, 192};
inline const QColor red{255, 0, 0};
inline const QColor lightRed{255, 128, 128};
inline const QColor yellow{255, 255, 0};
inline const QColor cyan{0, 255, 255};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor lightGrey{224, 224, 224};
inline const QColor teal{0, 192, 192};
} // namespace colors

// Text colour, and a filled background unless background is invalid (transparent).
void setColors(QWidget *w, const QColor &text, const QColor &background = QColor());

// The program's own window icon (16 to 256 pixels) and mouse pointer (32 x 32).
QIcon programIcon();
QCursor programCursor();

// The dark-blue background of the program's windows.
void paintDarkBlue(QWidget *w);

// Dark-blue background, icon and pointer of a program window.
void applyWindowLook(QWidget *window);

} // namespace tarvel::shell

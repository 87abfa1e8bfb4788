#pragma once
// Pictures drawn again for screens of higher scale. Beside each GIF or JPEG picture lie
// its companions: the same drawing at two and at three times the size, in PNG whatever
// the picture's own format, named by Qt's "@Nx" convention ("\IWS\17.JPG" has
// "\IWS\17@2x.png" and "\IWS\17@3x.png"). The program names only the picture itself;
// the loader looks for the companion that fits the screen.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvel::data {

// The scales companions are drawn for, smallest first.
inline constexpr int companionScales[] = {2, 3};

// The companion of a picture for a scale: "\FLAGI\Австрия.JPG", 2 -> "\FLAGI\Австрия@2x.png".
// A name that is no GIF or JPEG picture has none (an empty text).
QString companionName(const QString &relativeName, int scale);

// Every companion of every picture among the names, in their order.
QStringList companionsOf(const QStringList &names);

struct PictureChoice
{
    QString name;  // the fixed name of the file to read
    int scale = 1; // the device pixel ratio its picture is drawn for
};

// The file to show a picture from on a screen of the given device pixel ratio: the
// companion of the smallest scale that is not below the ratio (a picture shrunk a little
// stays sharper than one enlarged), else the largest companion there is, else the
// picture itself. exists tells whether a file of that fixed name is there.
PictureChoice choosePicture(const QString &relativeName, qreal devicePixelRatio,
                            const std::function<bool(const QString &)> &exists);

// Every file a picture can be shown from, best first: the choice above, then the other
// companions there are (the smaller ones largest first, then the larger ones), then the
// picture itself. A companion that cannot be used gives way to the next.
QList<PictureChoice> pictureChoices(const QString &relativeName, qreal devicePixelRatio,
                                    const std::function<bool(const QString &)> &exists);

} // namespace tarvel::data

#pragma once
// Loading the program's GIF and JPEG pictures into picture boxes.

#include <QByteArrayView>
#include <QImage>
#include <QSet>
#include <QString>

class QLabel;
class QWidget;

namespace tarvel::data {

enum class PictureStatus { Shown, Blanked, Missing, NotAPicture };

// Bounds on a picture, whatever its file claims: the program's pictures are flags,
// plates and symbols of some tens of kilobytes and a few hundred pixels a side.
inline constexpr qint64 maxPictureFileBytes = qint64(8) * 1024 * 1024;
inline constexpr int maxPictureMegabytes = 32; // decoded, about 2,900 x 2,900 pixels

// The picture a GIF or JPEG file's bytes hold, or a null image: not a picture, cut short
// (a JPEG without its end marker, a GIF without its trailer), or larger than allowed.
QImage decodePicture(QByteArrayView bytes);

// Loads the picture at the fixed name (such as "\IWS\17.JPG") into the box, replacing
// what it showed; an empty name blanks the box. A box with autoSize takes the size of
// its picture. A file that is missing or is not a picture blanks the box too.
PictureStatus loadPicture(QLabel *box, const QString &relativeName, bool autoSize = false);

// The user's message for a picture that could not be shown, naming the file.
QString pictureProblemText(PictureStatus status, const QString &relativeName);

// Reports each unusable picture once while a window is open, so that a timer that
// loads pictures over and over does not bury the user in messages.
class PictureReporter
{
public:
    PictureStatus load(QLabel *box, const QString &relativeName, bool autoSize = false);
    void reset() { reported.clear(); }

private:
    QSet<QString> reported;
    bool showing = false;
};

} // namespace tarvel::data

#pragma once
// Loading the program's GIF and JPEG pictures into picture boxes.

#include "data/datafolder.h"

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace tarvel::data {

// Unreadable: there, or perhaps there, but it may not be read (regularfile.h says why).
enum class PictureStatus { Shown, Blanked, Missing, NotAPicture, Unreadable };

// Bounds on a picture, whatever its file claims: the program's pictures are flags,
// plates and symbols of some tens of kilobytes and a few hundred pixels a side.
inline constexpr qint64 maxPictureFileBytes = qint64(8) * 1024 * 1024;
inline constexpr int maxPictureMegabytes = 32; // decoded, about 2,900 x 2,900 pixels

// The picture a GIF or JPEG file's bytes hold, or a null image: not a picture, cut short
// (a JPEG without its end marker, a GIF without its trailer), larger than allowed, or
// more work to decode than any picture of the program needs (picturestructure.h), so
// that any file is decoded or refused within a second.
QImage decodePicture(QByteArrayView bytes);

// Decodes bytes of the given format ("png" …) within maxPictureMegabytes; a null image
// when they are not such a picture.
QImage decodeBytes(QByteArrayView bytes, const char *format);

// Loads the picture at the fixed name (such as "\IWS\17.JPG") into the box, replacing
// what it showed; an empty name blanks the box. A box with autoSize takes the size of
// its picture. A file that is missing or is not a picture blanks the box too.
PictureStatus loadPicture(QLabel *box, const QString &relativeName, bool autoSize = false);

// The user's message for a picture that could not be shown, naming the file.
QString pictureProblemText(PictureStatus status, const QString &relativeName);

// What reading a picture file gave: the picture, or why there is none.
struct LoadedPicture
{
    PictureStatus status;
    QImage image;
};

// Reads and decodes the picture file at path.
LoadedPicture readPicture(const QString &path);

// The status of a picture file that is not there as far as can be seen: Missing, or
// Unreadable where a folder on its way may not be entered (so that nobody can tell).
PictureStatus absentPictureStatus(const QString &path);

// Shows what readPicture gave in the box (blank for a problem) and returns its status.
PictureStatus showPicture(QLabel *box, const QString &relativeName, const LoadedPicture &picture, bool autoSize);

} // namespace tarvel::data

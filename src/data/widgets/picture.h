#pragma once
// Loading the program's GIF and JPEG pictures into picture boxes.

#include "data/datafolder.h"
#include "data/filestamp.h"

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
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

// Loads pictures for one window while it is open, as a preview timer does over and over:
// reports each unusable picture once, so that the user is not buried in messages; reads
// and decodes a file only when it is new or has changed since (path and stamp), so that
// a slow picture costs its time once; and looks names up with a PathLookup, so that a
// missing picture in a large folder costs a folder search once per change of the folder.
class PictureReporter
{
public:
    PictureStatus load(QLabel *box, const QString &relativeName, bool autoSize = false);
    // A new opening of the window: reports and remembered pictures are forgotten.
    void reset();

    // Files read and decoded so far.
    int filesRead() const { return reads; }
    const PathLookup &pathLookup() const { return lookup; }

private:
    struct Remembered
    {
        QString path;
        FileStamp stamp;
        PictureStatus status;
        QImage image;
    };
    void remember(Remembered picture);

    QSet<QString> reported;
    bool showing = false;
    PathLookup lookup;
    QList<Remembered> pictures; // most recently used last
    qint64 imageBytesHeld = 0;
    int reads = 0;
};

} // namespace tarvel::data

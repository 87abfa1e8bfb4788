#pragma once
// Pictures of one open window, as its preview loads them again on every change of the edit line.

#include "data/datafolder.h"
#include "data/filestamp.h"
#include "data/widgets/picture.h"

#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

class QLabel;

namespace tarvel::lists {

// Loads pictures for one window while it is open, the same names over and over as the
// user types and chooses: tells the user of each unusable picture
// once, so that the user is not buried in messages; reads and decodes a file only when it
// is new or has changed since (path and stamp), so that a slow picture costs its time
// once; and looks names up with a PathLookup, so that a missing picture in a large folder
// costs a folder search once per change of the folder.
class PictureReporter
{
public:
    data::PictureStatus load(QLabel *box, const QString &relativeName, bool autoSize = false);
    // A new opening of the window: reports and remembered pictures are forgotten.
    void reset();

private:
    struct Remembered
    {
        QString path;
        data::FileStamp stamp;
        data::PictureStatus status;
        QImage image;
    };
    void remember(Remembered picture);
    friend int filesRead(const PictureReporter &reporter);
    friend const data::PathLookup &pathLookup(const PictureReporter &reporter);

    QSet<QString> reported;
    bool showing = false;
    data::PathLookup lookup;
    QList<Remembered> pictures; // most recently used last
    qint64 imageBytesHeld = 0;
    int reads = 0;
};

} // namespace tarvel::lists

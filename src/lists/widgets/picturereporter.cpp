#include "lists/widgets/picturereporter.h"
#include "lists/widgets/picturereporter_p.h"

#include "base/widgets/messagebox.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace tarvel::lists {

namespace {

// What one window remembers of the pictures it has shown: enough for every picture of
// the largest picture list many times over.
constexpr qsizetype kRememberedPictures = 128;
constexpr qint64 kRememberedImageBytes = qint64(64) * 1024 * 1024;

qint64 imageBytes(const QImage &image)
{
    return image.sizeInBytes();
}

} // namespace

data::PictureStatus PictureReporter::load(QLabel *box, const QString &relativeName, bool autoSize)
{
    if (relativeName.isEmpty()) {
        box->setPixmap(QPixmap());
        return data::PictureStatus::Blanked;
    }
    const QString path = lookup.dataPath(relativeName);
    const data::FileStamp stamp = data::fileStamp(path);
    data::LoadedPicture picture{data::PictureStatus::Missing, {}};
    if (!stamp.exists)
        picture.status = data::absentPictureStatus(path);
    if (stamp.exists) {
        const auto it = std::find_if(pictures.begin(), pictures.end(),
                                     [&](const Remembered &r) { return r.path == path && r.stamp == stamp; });
        if (it != pictures.end()) {
            picture = {it->status, it->image};
            pictures.move(it - pictures.begin(), pictures.size() - 1);
        } else {
            picture = data::readPicture(path);
            ++reads;
            // What was read under a fresh stamp may already be out of date: read it
            // again next time.
            if (stamp.settled())
                remember({path, stamp, picture.status, picture.image});
        }
    }
    const data::PictureStatus status = data::showPicture(box, relativeName, picture, autoSize);
    if ((status == data::PictureStatus::Missing || status == data::PictureStatus::NotAPicture
         || status == data::PictureStatus::Unreadable)
        && !showing && !reported.contains(relativeName)) {
        reported.insert(relativeName);
        showing = true;
        shell::showMessage(data::pictureProblemText(status, relativeName), box->window());
        showing = false;
    }
    return status;
}

void PictureReporter::reset()
{
    reported.clear();
    pictures.clear();
    imageBytesHeld = 0;
    lookup.clear();
}

void PictureReporter::remember(Remembered picture)
{
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (pictures[i].path == picture.path) {
            imageBytesHeld -= imageBytes(pictures[i].image);
            pictures.removeAt(i);
            break;
        }
    }
    imageBytesHeld += imageBytes(picture.image);
    pictures.append(std::move(picture));
    while (pictures.size() > 1 && (pictures.size() > kRememberedPictures || imageBytesHeld > kRememberedImageBytes)) {
        imageBytesHeld -= imageBytes(pictures.first().image);
        pictures.removeFirst();
    }
}

int filesRead(const PictureReporter &reporter)
{
    return reporter.reads;
}

const data::PathLookup &pathLookup(const PictureReporter &reporter)
{
    return reporter.lookup;
}

} // namespace tarvel::lists

#include "data/widgets/picture.h"

#include "data/picturestructure.h"
#include "data/regularfile.h"
#include "data/widgets/scaledpicture.h"
#include "shell/widgets/messagebox.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

namespace tarvel::data {

namespace {

// What one window remembers of the pictures it has shown: enough for every picture of
// the largest picture list many times over.
constexpr qsizetype kRememberedPictures = 128;
constexpr qint64 kRememberedImageBytes = qint64(64) * 1024 * 1024;

struct Loaded
{
    PictureStatus status;
    QImage image;
};

// A picture that is not there, or one that cannot be told from one that is not there: a
// folder on its way that may not be entered.
PictureStatus absentStatus(const QString &path)
{
    return readProblem(path).isEmpty() ? PictureStatus::Missing : PictureStatus::Unreadable;
}

Loaded readPicture(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {absentStatus(path), {}};
    QByteArray bytes;
    const FileRead read = readRegularFile(path, maxPictureFileBytes, bytes);
    if (read == FileRead::Unreadable)
        return {PictureStatus::Unreadable, {}};
    const QImage image = read == FileRead::Whole ? decodePicture(bytes) : QImage();
    if (image.isNull())
        return {PictureStatus::NotAPicture, {}};
    return {PictureStatus::Shown, image};
}

PictureStatus show(QLabel *box, const QString &relativeName, const Loaded &picture, bool autoSize)
{
    if (picture.status != PictureStatus::Shown) {
        box->setPixmap(QPixmap());
        return picture.status;
    }
    showForScreen(box, relativeName, picture.image);
    if (autoSize)
        box->resize(picture.image.size());
    return PictureStatus::Shown;
}

qint64 imageBytes(const QImage &image)
{
    return image.sizeInBytes();
}

} // namespace

QImage decodePicture(QByteArrayView bytes)
{
    // The structure first: a decoder shows what it got of a file cut short (a cut file is
    // still a broken one), and spends on a file whatever its scans ask for.
    const PictureStructure structure = pictureStructure(bytes);
    if (structure.kind == PictureStructure::Kind::Png || !withinDecodingBounds(structure))
        return {};
    return decodeBytes(bytes, structure.kind == PictureStructure::Kind::Jpeg ? "jpeg" : "gif");
}

QImage decodeBytes(QByteArrayView bytes, const char *format)
{
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QImageReader::setAllocationLimit(maxPictureMegabytes);
    return reader.read();
}

PictureStatus loadPicture(QLabel *box, const QString &relativeName, bool autoSize)
{
    if (relativeName.isEmpty()) {
        box->setPixmap(QPixmap());
        return PictureStatus::Blanked;
    }
    return show(box, relativeName, readPicture(data::dataPath(relativeName)), autoSize);
}

QString pictureProblemText(PictureStatus status, const QString &relativeName)
{
    const QString name = QDir::toNativeSeparators(data::shownDataPath(relativeName));
    switch (status) {
    case PictureStatus::Missing:
        return QStringLiteral("Не найден файл рисунка %1. Переустановите программу.").arg(name);
    case PictureStatus::NotAPicture: return QStringLiteral("Файл %1 не является рисунком или поврежден.").arg(name);
    case PictureStatus::Unreadable: {
        const QString why = readProblem(data::dataPath(relativeName));
        if (why.isEmpty())
            return QStringLiteral("Не удается прочитать файл рисунка %1.").arg(name);
        return QStringLiteral("Не удается прочитать файл рисунка %1: %2.").arg(name, why);
    }
    case PictureStatus::Shown:
    case PictureStatus::Blanked: break;
    }
    return {};
}

PictureStatus PictureReporter::load(QLabel *box, const QString &relativeName, bool autoSize)
{
    if (relativeName.isEmpty()) {
        box->setPixmap(QPixmap());
        return PictureStatus::Blanked;
    }
    const QString path = lookup.dataPath(relativeName);
    const FileStamp stamp = fileStamp(path);
    Loaded picture{PictureStatus::Missing, {}};
    if (!stamp.exists)
        picture.status = absentStatus(path);
    if (stamp.exists) {
        const auto it = std::find_if(pictures.begin(), pictures.end(),
                                     [&](const Remembered &r) { return r.path == path && r.stamp == stamp; });
        if (it != pictures.end()) {
            picture = {it->status, it->image};
            pictures.move(it - pictures.begin(), pictures.size() - 1);
        } else {
            picture = readPicture(path);
            ++reads;
            // What was read under a fresh stamp may already be out of date: read it
            // again next time.
            if (stamp.settled())
                remember({path, stamp, picture.status, picture.image});
        }
    }
    const PictureStatus status = show(box, relativeName, picture, autoSize);
    if ((status == PictureStatus::Missing || status == PictureStatus::NotAPicture
         || status == PictureStatus::Unreadable)
        && !showing && !reported.contains(relativeName)) {
        reported.insert(relativeName);
        showing = true;
        shell::showMessage(pictureProblemText(status, relativeName), box->window());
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

} // namespace tarvel::data

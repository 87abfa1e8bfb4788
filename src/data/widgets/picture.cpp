/*
 * Reads a program picture file within maxPictureFileBytes, checks its structure, decodes it and
 * puts it in a QLabel, or blanks the label and reports why. loadPicture turns the fixed name into
 * a path and hands readPicture's result to showPicture. readPicture reads through readRegularFile
 * and then decodePicture, which refuses whatever the structure check rejects before decodeBytes
 * runs the Qt decoder. pictureProblemText turns a status into the user's message.
 */
#include "data/widgets/picture.h"

#include "data/picturestructure.h"
#include "data/regularfile.h"
#include "data/widgets/scaledpicture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

namespace tarvel::data {

PictureStatus absentPictureStatus(const QString &path)
{
    // An empty readProblem means nothing stood in the way of looking, so the file is taken as
    // missing.
    return readProblem(path).isEmpty() ? PictureStatus::Missing : PictureStatus::Unreadable;
}

LoadedPicture readPicture(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {absentPictureStatus(path), {}};
    QByteArray bytes;
    const FileRead read = readRegularFile(path, maxPictureFileBytes, bytes);
    if (read == FileRead::Unreadable)
        return {PictureStatus::Unreadable, {}};
    // Any outcome besides Whole and Unreadable skips decoding and ends as NotAPicture.
    const QImage image = read == FileRead::Whole ? decodePicture(bytes) : QImage();
    if (image.isNull())
        return {PictureStatus::NotAPicture, {}};
    return {PictureStatus::Shown, image};
}

PictureStatus showPicture(QLabel *box, const QString &relativeName, const LoadedPicture &picture, bool autoSize)
{
    if (picture.status != PictureStatus::Shown) {
        // Clearing the pixmap keeps the box from still showing its previous picture.
        box->setPixmap(QPixmap());
        return picture.status;
    }
    showForScreen(box, relativeName, picture.image);
    // The size is the decoded picture's own, also when showForScreen chose a larger companion
    // drawn at its device pixel ratio.
    if (autoSize)
        box->resize(picture.image.size());
    return PictureStatus::Shown;
}

QImage decodePicture(QByteArrayView bytes)
{
    // The structure first: a decoder shows what it got of a file cut short (a cut file is
    // still a broken one), and spends on a file whatever its scans ask for.
    const PictureStructure structure = pictureStructure(bytes);
    // PNG is refused here. Of the rest, whatever is not JPEG goes to the GIF decoder.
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
    return showPicture(box, relativeName, readPicture(data::dataPath(relativeName)), autoSize);
}

QString pictureProblemText(PictureStatus status, const QString &relativeName)
{
    const QString name = QDir::toNativeSeparators(data::shownDataPath(relativeName));
    switch (status) {
    case PictureStatus::Missing:
        return QStringLiteral("Не найден файл рисунка %1. Переустановите программу.").arg(name);
    case PictureStatus::NotAPicture: return QStringLiteral("Файл %1 не является рисунком или поврежден.").arg(name);
    case PictureStatus::Unreadable: {
        // readProblem is asked again here, so the words describe the file as it is when the
        // message is made.
        const QString why = readProblem(data::dataPath(relativeName));
        if (why.isEmpty())
            return QStringLiteral("Не удается прочитать файл рисунка %1.").arg(name);
        return QStringLiteral("Не удается прочитать файл рисунка %1: %2.").arg(name, why);
    }
    case PictureStatus::Shown:
    // These two statuses have no message and give an empty text.
    case PictureStatus::Blanked: break;
    }
    return {};
}

} // namespace tarvel::data

#include "data/widgets/photo.h"

#include "data/picturestructure.h"
#include "data/regularfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace tarvel::data {

namespace {

bool acceptedFormat(const QByteArray &format)
{
    return format == "jpeg" || format == "png" || format == "gif" || format == "bmp" || format == "webp";
}

} // namespace

QImage decodePhoto(QByteArrayView bytes)
{
    // Read from a copy: QBuffer wants a QByteArray of its own.
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!acceptedFormat(format))
        return {};
    if (format == "jpeg" || format == "gif") {
        // A decoder spends on a file what its scans ask for, and shows what it got of a
        // file cut short; the structure says both before it starts.
        if (!withinDecodingBounds(pictureStructure(bytes)))
            return {};
    }
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > maxPhotoPixels)
        return {};
    // Halved until small enough: a JPEG decoder scales by powers of two on its own,
    // before any pixel is made.
    int halvings = 0;
    while ((qint64(size.width()) >> halvings) * (qint64(size.height()) >> halvings) > photoWorkingPixels)
        ++halvings;
    if (halvings > 0)
        reader.setScaledSize(QSize(std::max(1, size.width() >> halvings), std::max(1, size.height() >> halvings)));
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(maxPhotoMegabytes);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    return image;
}

Photo readPhoto(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {PhotoStatus::Missing, {}};
    QByteArray bytes;
    if (readRegularFile(path, maxPhotoFileBytes, bytes) != FileRead::Whole)
        return {PhotoStatus::NotAPicture, {}};
    QImage image = decodePhoto(bytes);
    if (image.isNull())
        return {PhotoStatus::NotAPicture, {}};
    return {PhotoStatus::Read, std::move(image)};
}

} // namespace tarvel::data

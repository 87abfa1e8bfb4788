#pragma once
// Pictures the user hands over, such as a phone's photo of a product or a screenshot:
// a file from anywhere, in any of the usual formats (JPEG, PNG, GIF, BMP, WebP), read
// within bounds whatever it claims, turned upright as its EXIF orientation says, and
// scaled down to what reading a code needs.

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace tarvel::data {

// A photo of 12 megapixels is some 3 to 8 MB as JPEG and up to 40 MB as PNG.
inline constexpr qint64 maxPhotoFileBytes = qint64(64) * 1024 * 1024;
// What a header may claim: about 50 megapixels.
inline constexpr qint64 maxPhotoPixels = 50'000'000;
// Memory the decoder may take for the picture (PNG, BMP and WebP decode at full size
// before scaling): 50 megapixels at four bytes.
inline constexpr int maxPhotoMegabytes = 200;
// Pictures larger than this are halved while they are decoded, as often as needed (a
// JPEG decodes straight to a half, quarter or eighth of its size): a 12-megapixel photo
// is read at 3 megapixels, where the bars of a product's barcode still span pixels
// enough, in a fraction of the time.
inline constexpr qint64 photoWorkingPixels = 4'000'000;

enum class PhotoStatus { Read, Missing, NotAPicture };

struct Photo
{
    PhotoStatus status = PhotoStatus::NotAPicture;
    QImage image;
};

// The picture in a file, or why there is none.
Photo readPhoto(const QString &path);

// The picture in a file's bytes; a null image when they are not one of the formats
// above, are cut short, claim more than the bounds, or would cost more to decode than
// any photo (the structure check of the program's own pictures).
QImage decodePhoto(QByteArrayView bytes);

} // namespace tarvel::data

#include "data/widgets/picture.h"

#include "data/datafolder.h"
#include "data/regularfile.h"
#include "data/widgets/scaledpicture.h"
#include "shell/widgets/messagebox.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace tarvel::data {

QImage decodePicture(QByteArrayView bytes)
{
    // A decoder shows what it got of a file cut short; a cut file is still a broken one.
    const bool jpeg = bytes.startsWith("\xFF\xD8");
    const bool gif = bytes.startsWith("GIF8");
    if (jpeg && bytes.lastIndexOf("\xFF\xD9") < 2)
        return {};
    if (gif && !bytes.endsWith(';'))
        return {};
    if (!jpeg && !gif)
        return {};
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, jpeg ? "jpeg" : "gif");
    reader.setAllocationLimit(maxPictureMegabytes);
    return reader.read();
}

PictureStatus loadPicture(QLabel *box, const QString &relativeName, bool autoSize)
{
    if (relativeName.isEmpty()) {
        box->setPixmap(QPixmap());
        return PictureStatus::Blanked;
    }
    const QString path = data::dataPath(relativeName);
    if (!QFileInfo::exists(path)) {
        box->setPixmap(QPixmap());
        return PictureStatus::Missing;
    }
    QByteArray bytes;
    const data::FileRead read = data::readRegularFile(path, maxPictureFileBytes, bytes);
    const QImage image = read == data::FileRead::Whole ? decodePicture(bytes) : QImage();
    if (image.isNull()) {
        box->setPixmap(QPixmap());
        return PictureStatus::NotAPicture;
    }
    showForScreen(box, relativeName, image);
    if (autoSize)
        box->resize(image.size());
    return PictureStatus::Shown;
}

QString pictureProblemText(PictureStatus status, const QString &relativeName)
{
    const QString name = QDir::toNativeSeparators(data::dataPath(relativeName));
    switch (status) {
    case PictureStatus::Missing:
        return QStringLiteral("Не найден файл рисунка %1. Переустановите программу.").arg(name);
    case PictureStatus::NotAPicture: return QStringLiteral("Файл %1 не является рисунком или поврежден.").arg(name);
    case PictureStatus::Shown:
    case PictureStatus::Blanked: break;
    }
    return {};
}

PictureStatus PictureReporter::load(QLabel *box, const QString &relativeName, bool autoSize)
{
    const PictureStatus status = loadPicture(box, relativeName, autoSize);
    if ((status == PictureStatus::Missing || status == PictureStatus::NotAPicture) && !showing
        && !reported.contains(relativeName)) {
        reported.insert(relativeName);
        showing = true;
        shell::showMessage(pictureProblemText(status, relativeName), box->window());
        showing = false;
    }
    return status;
}

} // namespace tarvel::data

#include "data/widgets/picture.h"

#include "data/datafolder.h"
#include "shell/widgets/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace tarvel::data {

PictureStatus loadPicture(QLabel *box, const QString &relativeName, bool autoSize)
{
    if (relativeName.isEmpty()) {
        box->setPixmap(QPixmap());
        return PictureStatus::Blanked;
    }
    const QString path = data::dataPath(relativeName);
    if (!QFileInfo(path).isFile()) {
        box->setPixmap(QPixmap());
        return PictureStatus::Missing;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        box->setPixmap(QPixmap());
        return PictureStatus::NotAPicture;
    }
    box->setPixmap(QPixmap::fromImage(image));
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
    case PictureStatus::NotAPicture:
        return QStringLiteral("Файл %1 не является рисунком или поврежден.").arg(name);
    case PictureStatus::Shown:
    case PictureStatus::Blanked:
        break;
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

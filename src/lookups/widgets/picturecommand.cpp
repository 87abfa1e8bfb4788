#include "lookups/widgets/picturecommand.h"

#include "data/widgets/photo.h"
#include "lookups/picturecodes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>
#include <QTransform>
#include <QUrl>

namespace tarvel::lookups {

namespace {

const QStringList kPictureSuffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
                                      QStringLiteral("png"), QStringLiteral("gif"),  QStringLiteral("bmp"),
                                      QStringLiteral("webp")};

QString pictureFileIn(const QMimeData &data)
{
    for (const QUrl &url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (kPictureSuffixes.contains(QFileInfo(path).suffix().toLower()))
            return path;
    }
    return {};
}

// The grey picture turned about its centre, the corners it gains white.
QImage turned(const QImage &grey, qreal degrees)
{
    const QImage t = grey.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    if (t.format() == QImage::Format_Grayscale8)
        return t;
    QImage onWhite(t.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, t);
    return onWhite.convertToFormat(QImage::Format_Grayscale8);
}

QList<Symbol> readGrey(const QImage &grey)
{
    return readSymbols({grey.constBits(), grey.width(), grey.height(), int(grey.bytesPerLine())});
}

// The dialog is made once and kept for the whole run: a file dialog writes where it
// was and what it showed into Qt's settings file when it is destroyed, and this
// program writes no files. Every opening starts afresh instead.
QFileDialog &pictureDialog(QWidget *owner)
{
    static QFileDialog *dialog = [] {
        auto *d = new QFileDialog(nullptr, QStringLiteral("Код со снимка"));
        d->setObjectName(QStringLiteral("pictureDialog"));
        // The desktop's own dialog keeps a list of recent folders of its own.
        d->setOption(QFileDialog::DontUseNativeDialog);
        // Choosing a picture makes, renames or deletes nothing.
        d->setOption(QFileDialog::ReadOnly);
        d->setFileMode(QFileDialog::ExistingFile);
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setNameFilters({QStringLiteral("Снимки (*.jpg *.jpeg *.jpe *.png *.gif *.bmp *.webp *.JPG *.JPEG *.PNG "
                                          "*.GIF *.BMP *.WEBP)"),
                           QStringLiteral("Все файлы (*)")});
        d->setWindowModality(Qt::ApplicationModal);
        return d;
    }();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog->setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    dialog->setHistory({});
    dialog->selectFile(QString());
    dialog->selectNameFilter(dialog->nameFilters().constFirst());
    if (owner)
        dialog->move(owner->window()->geometry().center() - dialog->rect().center());
    return *dialog;
}

} // namespace

QList<Symbol> readPictureSymbols(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int halvings = 0;
    while ((qint64(grey.width()) >> halvings) * (qint64(grey.height()) >> halvings) > data::photoWorkingPixels)
        ++halvings;
    if (halvings > 0)
        grey = grey.scaled(grey.width() >> halvings, grey.height() >> halvings, Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
    if (!picturesReadable())
        return {};
    // Turned by a quarter and by eighths of a turn: a linear code is read across rows of
    // pixels, so one lying at a slant is found only in a picture turned under it. The
    // first turn that shows anything gives the answer.
    QList<Symbol> symbols;
    for (const qreal degrees : {0.0, 90.0, 45.0, 135.0}) {
        symbols = readGrey(degrees == 0 ? grey : turned(grey, degrees));
        if (!symbols.isEmpty())
            return symbols;
    }
    // A large code out of focus reads better smaller, its blur then narrower than a bar.
    if (std::min(grey.width(), grey.height()) >= 400) {
        symbols =
            readGrey(grey.scaled(grey.width() / 2, grey.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        for (Symbol &s : symbols)
            s.extent *= 2;
    }
    return symbols;
}

shell::Answer pictureAnswer(const QImage &picture)
{
    if (!picturesReadable()) {
        shell::Answer a;
        a.messagesAfter = {picturesUnreadableText()};
        return a;
    }
    return pictureCodesAnswer(readPictureSymbols(picture));
}

shell::Answer pictureFileAnswer(const QString &path)
{
    if (!picturesReadable())
        return pictureAnswer({});
    const data::Photo photo = data::readPhoto(path);
    if (photo.status != data::PhotoStatus::Read) {
        shell::Answer a;
        a.messagesAfter = {notAPictureText(QDir::toNativeSeparators(path))};
        return a;
    }
    return pictureAnswer(photo.image);
}

bool holdsPicture(const QMimeData &data)
{
    return picturesReadable() && (data.hasImage() || !pictureFileIn(data).isEmpty());
}

shell::Answer pictureDataAnswer(const QMimeData &data)
{
    // A file names itself in a message; image data is only as good as the bounds of the
    // clipboard's owner, so it too goes through the same size limit.
    const QString path = pictureFileIn(data);
    if (!path.isEmpty())
        return pictureFileAnswer(path);
    QImage image = qvariant_cast<QImage>(data.imageData());
    if (qint64(image.width()) * image.height() > data::maxPhotoPixels)
        image = QImage();
    if (image.isNull()) {
        shell::Answer a;
        a.messagesAfter = {noCodeText()};
        return a;
    }
    return pictureAnswer(image);
}

shell::Answer pictureCommand(const QString &)
{
    if (!picturesReadable())
        return pictureAnswer({});
    return shell::openWindow([](QWidget *owner, const shell::AnswerSink &answers) {
        QFileDialog &dialog = pictureDialog(owner);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        answers(pictureFileAnswer(dialog.selectedFiles().constFirst()));
    });
}

} // namespace tarvel::lookups

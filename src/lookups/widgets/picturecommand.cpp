#include "lookups/widgets/picturecommand.h"

#include "data/widgets/photo.h"
#include "lookups/greypicture.h"
#include "lookups/picturecodes.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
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

// Keeps a dialog's list of completions (a window of its own) from outliving the dialog:
// closes it with the dialog, and again if it opens while the dialog is not shown.
class ClosedDialogPopups : public QObject
{
public:
    ClosedDialogPopups(QWidget *dialog, QWidget *popup) : QObject(dialog), dialog_(dialog), popup_(popup)
    {
        dialog->installEventFilter(this);
        popup->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == dialog_ && event->type() == QEvent::Hide)
            popup_->hide();
        else if (watched == popup_ && event->type() == QEvent::Show && !dialog_->isVisible())
            QMetaObject::invokeMethod(popup_, "hide", Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *dialog_;
    QPointer<QWidget> popup_;
};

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
        // The name field's list of completions stays open when Enter in the field accepts
        // the dialog (Windows hands the key to the dialog, not to the list), and it may
        // open after the dialog has closed: the dialog asks for it again when the listing
        // of the folder arrives, and a slow folder's arrives late. Left over the program's
        // window it would hold the keys.
        if (auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); name && name->completer())
            new ClosedDialogPopups(d, name->completer()->popup());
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
    if (picture.isNull() || !picturesReadable())
        return {};
    // A photo decodes to 32-bit pixels; other pictures (a grey JPEG, a PNG with fewer
    // colours or with a clear background) are made so first.
    GreyImage grey;
    if (picture.format() == QImage::Format_Grayscale8) {
        grey.width = picture.width();
        grey.height = picture.height();
        grey.pixels.resize(size_t(grey.width) * size_t(grey.height));
        for (int y = 0; y < grey.height; ++y)
            std::copy_n(picture.constScanLine(y), grey.width, grey.pixels.begin() + qsizetype(y) * grey.width);
    } else {
        const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        const QImage argb = picture.format() == format ? picture : picture.convertToFormat(format);
        grey = greyOfArgb32(argb.constBits(), argb.width(), argb.height(), int(argb.bytesPerLine()),
                            picture.hasAlphaChannel() ? Alpha::OnWhite : Alpha::Ignored);
    }
    // A picture that did not come through the photo decoder (pasted, or of a format
    // decoded whole) is halved here to the same working size.
    while (qint64(grey.width) * grey.height > data::photoWorkingPixels)
        grey = halvedGrey(grey.view());
    return readPhotoSymbols(grey.view());
}

base::Answer pictureAnswer(const QImage &picture)
{
    if (!picturesReadable()) {
        base::Answer a;
        a.messagesAfter = {picturesUnreadableText()};
        return a;
    }
    return pictureCodesAnswer(readPictureSymbols(picture));
}

base::Answer pictureFileAnswer(const QString &path)
{
    if (!picturesReadable())
        return pictureAnswer({});
    const data::Photo photo = data::readPhoto(path);
    if (photo.status != data::PhotoStatus::Read) {
        base::Answer a;
        a.messagesAfter = {notAPictureText(QDir::toNativeSeparators(path))};
        return a;
    }
    return pictureAnswer(photo.image);
}

bool holdsPicture(const QMimeData &data)
{
    return picturesReadable() && (data.hasImage() || !pictureFileIn(data).isEmpty());
}

base::Answer pictureDataAnswer(const QMimeData &data)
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
        base::Answer a;
        a.messagesAfter = {noCodeText()};
        return a;
    }
    return pictureAnswer(image);
}

base::Answer pictureCommand(const QString &)
{
    if (!picturesReadable())
        return pictureAnswer({});
    return base::openWindow([](QWidget *owner, const base::AnswerSink &answers) {
        QFileDialog &dialog = pictureDialog(owner);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        answers(pictureFileAnswer(dialog.selectedFiles().constFirst()));
    });
}

} // namespace tarvel::lookups

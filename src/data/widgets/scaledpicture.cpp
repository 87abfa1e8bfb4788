#include "data/widgets/scaledpicture.h"

#include "data/companions.h"
#include "data/datafolder.h"
#include "data/regularfile.h"
#include "data/widgets/picture.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace tarvel::data {

namespace {

// What a picture box shows, kept on the box so that it can be shown again.
constexpr char kShownName[] = "tarvelPictureName";
constexpr char kShownRatio[] = "tarvelPictureRatio";

class ScreenWatch final : public QObject
{
public:
    ScreenWatch(QWidget *widget, std::function<void()> redraw)
        : QObject(widget), window(widget->window()), redraw(std::move(redraw))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's handle, and with it its screen, exists from its first showing on.
        if (watched == window && event->type() == QEvent::Show) {
            QWindow *handle = window->windowHandle();
            if (handle && handle != watchedHandle) {
                watchedHandle = handle;
                connect(handle, &QWindow::screenChanged, this, [this] { redraw(); });
            }
            redraw();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
    std::function<void()> redraw;
    QPointer<QWindow> watchedHandle;
};

} // namespace

QImage decodeCompanion(QByteArrayView bytes)
{
    // Unlike the GIF and JPEG decoders, the PNG decoder gives no picture at all for a file
    // cut short before its closing chunk or with a check sum that does not match; a cut
    // into the closing chunk leaves the picture whole.
    return decodeBytes(bytes, "png");
}

void showForScreen(QLabel *box, const QString &relativeName, const QImage &picture)
{
    const qreal ratio = box->devicePixelRatioF();
    box->setProperty(kShownName, relativeName);
    box->setProperty(kShownRatio, ratio);
    const PictureChoice choice =
        choosePicture(relativeName, ratio, [](const QString &name) { return QFileInfo::exists(dataPath(name)); });
    QByteArray bytes;
    if (choice.scale > 1 && readRegularFile(dataPath(choice.name), maxPictureFileBytes, bytes) == FileRead::Whole) {
        // A companion of another size would put the box out of its place.
        const QImage companion = decodeCompanion(bytes);
        if (!companion.isNull() && companion.size() == picture.size() * choice.scale) {
            QPixmap pixmap = QPixmap::fromImage(companion);
            pixmap.setDevicePixelRatio(choice.scale);
            box->setPixmap(pixmap);
            return;
        }
    }
    box->setPixmap(QPixmap::fromImage(picture));
}

QString shownPicture(const QLabel *box)
{
    return box->pixmap().isNull() ? QString() : box->property(kShownName).toString();
}

void redrawOnScreenChange(QWidget *widget, std::function<void()> redraw)
{
    new ScreenWatch(widget, std::move(redraw));
}

void reloadOnScreenChange(QLabel *box)
{
    redrawOnScreenChange(box, [box] {
        const QString shown = shownPicture(box);
        if (!shown.isEmpty() && box->property(kShownRatio).toReal() != box->devicePixelRatioF())
            loadPicture(box, shown);
    });
}

} // namespace tarvel::data

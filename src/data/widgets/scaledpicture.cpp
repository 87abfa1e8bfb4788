#include "data/widgets/scaledpicture.h"

#include "data/companions.h"
#include "data/datafolder.h"
#include "data/filestamp.h"
#include "data/picturestructure.h"
#include "data/regularfile.h"
#include "data/widgets/picture.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QList>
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

// Companions decoded so far, for every window: a picture shown again (the next opening
// of a window, a preview coming back to it, a move to another screen) is not decoded
// again while its file keeps its stamp. A refused companion is remembered too.
class CompanionMemory
{
public:
    QImage image(const QString &path, const QSize &expected)
    {
        const FileStamp stamp = fileStamp(path);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].path == path && entries[i].stamp == stamp && entries[i].expected == expected) {
                entries.move(i, entries.size() - 1);
                return entries.last().image;
            }
        }
        QByteArray bytes;
        QImage image;
        if (stamp.exists && readRegularFile(path, maxPictureFileBytes, bytes) == FileRead::Whole)
            image = decodeCompanion(bytes, expected);
        // What was read under a fresh stamp may already be out of date: read it again.
        if (stamp.settled())
            remember({path, stamp, expected, image});
        return image;
    }

private:
    struct Entry
    {
        QString path;
        FileStamp stamp;
        QSize expected;
        QImage image;
    };
    // The companions of the largest picture list at scale 2 fit; at scale 3, most of them.
    static constexpr qsizetype kEntries = 128;
    static constexpr qint64 kBytes = qint64(16) * 1024 * 1024;

    void remember(Entry entry)
    {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].path == entry.path) {
                bytesHeld -= entries[i].image.sizeInBytes();
                entries.removeAt(i);
                break;
            }
        }
        bytesHeld += entry.image.sizeInBytes();
        entries.append(std::move(entry));
        while (entries.size() > 1 && (entries.size() > kEntries || bytesHeld > kBytes)) {
            bytesHeld -= entries.first().image.sizeInBytes();
            entries.removeFirst();
        }
    }

    QList<Entry> entries; // most recently used last
    qint64 bytesHeld = 0;
};

int decodedCount = 0;

CompanionMemory &companionMemory()
{
    static CompanionMemory memory;
    return memory;
}

} // namespace

QImage decodeCompanion(QByteArrayView bytes, const QSize &expected)
{
    // The header first: a companion of another size is refused before a pixel is
    // decoded. Then only the chunks of the picture go to the decoder, which would inflate
    // every compressed text chunk before the picture. Unlike the GIF and JPEG decoders,
    // the PNG decoder gives no picture at all for a file cut short or with a check sum
    // that does not match.
    PictureStructure structure;
    const QByteArray chunks = pngPictureChunks(bytes, &structure);
    if (chunks.isEmpty() || (expected.isValid() && QSize(structure.width, structure.height) != expected))
        return {};
    ++decodedCount;
    return decodeBytes(chunks, "png");
}

int companionsDecoded()
{
    return decodedCount;
}

void showForScreen(QLabel *box, const QString &relativeName, const QImage &picture)
{
    const qreal ratio = box->devicePixelRatioF();
    box->setProperty(kShownName, relativeName);
    box->setProperty(kShownRatio, ratio);
    const QList<PictureChoice> choices =
        pictureChoices(relativeName, ratio, [](const QString &name) { return QFileInfo::exists(dataPath(name)); });
    for (const PictureChoice &choice : choices) {
        if (choice.scale == 1)
            break;
        // A companion of another size would put the box out of its place.
        const QSize expected = picture.size() * choice.scale;
        const QImage companion = companionMemory().image(dataPath(choice.name), expected);
        if (!companion.isNull() && companion.size() == expected) {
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

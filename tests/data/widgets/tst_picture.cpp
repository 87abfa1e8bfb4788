#include "data/widgets/picture.h"
#include "testutil.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tarvel;
using namespace tarvel::data;

namespace {

void writeImage(const QString &path, const QSize &size, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::red);
    QImageWriter writer(path, format);
    QVERIFY2(writer.write(img), qPrintable(writer.errorString()));
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void loadsGifAndJpeg_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");

        QTest::newRow("gif") << "nrf.gif"
                             << "\\nrf.gif" << QByteArray("gif");
        QTest::newRow("jpeg in subfolder") << "FLAGI/Австрия.JPG"
                                           << "\\FLAGI\\Австрия.JPG" << QByteArray("jpg");
        QTest::newRow("extension case differs on disk") << "IWS/17.jpg"
                                                        << "\\IWS\\17.JPG" << QByteArray("jpg");
    }

    void loadsGifAndJpeg()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        if (!QImageWriter::supportedImageFormats().contains(format) && format != "gif")
            QSKIP("no writer for this format");
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (format == "gif") {
            // Qt reads GIF but cannot write it: a minimal 2 x 3 GIF, hand-made.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromHex("474946383961020003008000"
                                        "00ff0000ffffff"
                                        "2c000000000200030000"
                                        "0203848f5900"
                                        "3b"));
        } else {
            writeImage(path, QSize(4, 3), format.constData());
        }
        testing::DataFolderOverride folder(dir.path());
        QLabel box;
        box.resize(100, 100);
        QCOMPARE(loadPicture(&box, name, false), PictureStatus::Shown);
        QVERIFY(!box.pixmap().isNull());
        QCOMPARE(box.size(), QSize(100, 100));
        QCOMPARE(loadPicture(&box, name, true), PictureStatus::Shown);
        QCOMPARE(box.size(), box.pixmap().size()); // sized to the picture
    }

    void emptyNameBlanksTheBox()
    {
        QTemporaryDir dir;
        writeImage(dir.filePath("a.jpg"), QSize(4, 4), "jpg");
        testing::DataFolderOverride folder(dir.path());
        QLabel box;
        QCOMPARE(loadPicture(&box, QStringLiteral("\\a.jpg")), PictureStatus::Shown);
        QCOMPARE(loadPicture(&box, QString()), PictureStatus::Blanked);
        QVERIFY(box.pixmap().isNull());
    }

    void badPictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");

        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImage img(64, 64, QImage::Format_RGB32);
            img.fill(Qt::blue);
            QVERIFY(img.save(&buffer, "jpg"));
        }
        QByteArray noise(4096, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        // A header that claims 65535 x 65535 pixels in front of a tiny image.
        const QByteArray hugeGif = QByteArray::fromHex("474946383961ffffffff800000"
                                                       "00ff0000ffffff"
                                                       "2c00000000ffffffff00"
                                                       "0203848f5900"
                                                       "3b");

        const int notAPicture = int(PictureStatus::NotAPicture);
        QTest::newRow("missing") << "none" << QByteArray() << int(PictureStatus::Missing);
        QTest::newRow("text, not a picture") << "file" << QByteArray("not a picture") << notAPicture;
        QTest::newRow("jpeg header only") << "file" << QByteArray::fromHex("ffd8ffe000104a464946") << notAPicture;
        QTest::newRow("jpeg cut in the middle") << "file" << jpeg.left(jpeg.size() / 2) << notAPicture;
        QTest::newRow("gif claiming a gigantic image") << "file" << hugeGif << notAPicture;
        QTest::newRow("random bytes") << "file" << noise << notAPicture;
        QTest::newRow("empty file") << "file" << QByteArray() << notAPicture;
        QTest::newRow("directory") << "dir" << QByteArray() << notAPicture;
        QTest::newRow("named pipe") << "fifo" << QByteArray() << notAPicture;
    }

    void badPictures()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QTemporaryDir dir;
        writeImage(dir.filePath("good.jpg"), QSize(4, 4), "jpg");
        const QString path = dir.filePath("bad.jpg");
        if (kind == "file") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        } else if (kind == "dir") {
            QVERIFY(QDir(dir.path()).mkdir("bad.jpg"));
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        testing::DataFolderOverride folder(dir.path());
        QLabel box;
        loadPicture(&box, QStringLiteral("\\good.jpg"));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(loadPicture(&box, QStringLiteral("\\bad.jpg"))), status);
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(box.pixmap().isNull()); // no stale picture left behind
        const QString text = pictureProblemText(PictureStatus(status), QStringLiteral("\\bad.jpg"));
        QVERIFY(text.contains(QStringLiteral("bad.jpg")));
        if (kind != "none")
            QVERIFY(!text.contains(QStringLiteral("Переустановите")));
    }

    void reporterReportsEachFileOnce()
    {
        QTemporaryDir dir;
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;
        PictureReporter reporter;
        QLabel box;
        // A preview timer loading the same missing picture on every tick.
        for (int tick = 0; tick < 20; ++tick)
            reporter.load(&box, QStringLiteral("\\UPZN\\9.jpg"));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().contains(QStringLiteral("9.jpg")));
        reporter.load(&box, QStringLiteral("\\UPZN\\10.jpg"));
        QCOMPARE(messages.messages.size(), 2);
        reporter.reset(); // a new opening of the window
        reporter.load(&box, QStringLiteral("\\UPZN\\9.jpg"));
        QCOMPARE(messages.messages.size(), 3);
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestPicture)
#include "tst_picture.moc"

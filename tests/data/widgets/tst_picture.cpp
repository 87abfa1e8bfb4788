#include "countries/countries.h"
#include "data/companions.h"
#include "data/datafolder.h"
#include "data/regularfile.h"
#include "data/widgets/picture.h"
#include "data/widgets/scaledpicture.h"
#include "filerights.h"
#include "files.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/picturereporter.h"
#include "lists/widgets/picturereporter_p.h"
#include "shippedfiles.h"
#include "slowpictures.h"
#include "testutil.h"

#include <QAction>
#include <QLineEdit>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
// Compiled on its own, outside the folder's unity build (cmake/tests.cmake): the Windows
// header's macros stay out of the other test files.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

using tarvel::testing::writeBytes;
using namespace tarvel;
using namespace tarvel::data;
using tarvel::lists::PictureReporter;

namespace {

// Sets a file's or folder's modification time back, as for files installed a while ago.
void backdate(const QString &path, int seconds)
{
#ifdef Q_OS_WIN
    // A folder opens for its attributes only with backup semantics.
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                 FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    QVERIFY(h != INVALID_HANDLE_VALUE);
    // Ticks of 100 ns since 1601.
    const quint64 ticks = quint64(std::time(nullptr) - seconds + 11644473600LL) * 10000000ULL;
    const FILETIME when{DWORD(ticks & 0xFFFFFFFFu), DWORD(ticks >> 32)};
    const bool set = SetFileTime(h, nullptr, &when, &when);
    CloseHandle(h);
    QVERIFY(set);
#else
    const timespec when[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), when, 0) == 0);
#endif
}

QByteArray jpegOf(const QSize &size, Qt::GlobalColor colour)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    img.save(&buffer, "jpg");
    return bytes;
}

void writeImage(const QString &path, const QSize &size, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::red);
    QImageWriter writer(path, format);
    QVERIFY2(writer.write(img), qPrintable(writer.errorString()));
}

QByteArray shippedBytes(const QString &relativeName)
{
    QByteArray bytes;
    const FileRead read = readRegularFile(dataPath(relativeName), maxPictureFileBytes, bytes);
    return read == FileRead::Whole ? bytes : QByteArray();
}

// How far two pictures of one size differ where they differ most: the largest mean
// difference over any 3 x 3 pixels, from 0 (the same) to 1 (black against white). A dot,
// a stroke or a stripe of another colour shows as a patch; the edges that compression
// and antialiasing blend differently stay thin lines.
double largestDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const int w = x.width();
    const int h = x.height();
    QList<double> d(qsizetype(w) * h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            d[row * w + col] =
                (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))) / (3.0 * 255);
        }
    double largest = 0;
    for (int row = 1; row + 1 < h; ++row)
        for (int col = 1; col + 1 < w; ++col) {
            double patch = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    patch += d[(row + dy) * w + col + dx];
            largest = std::max(largest, patch / 9);
        }
    return largest;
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
#ifdef Q_OS_WIN
            QSKIP("Windows has no named pipes among the files of a folder");
#else
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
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

    // A picture that may not be read is neither missing nor broken: the message says so,
    // and why.
    void unreadablePictures_data()
    {
        QTest::addColumn<QString>("locked"); // what loses its permissions, in the data folder
        QTest::addColumn<int>("permissions");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("why"); // empty: no message

        const int unreadable = int(PictureStatus::Unreadable);
        QTest::newRow("picture without read permission")
            << "FLAGI/Россия.JPG" << 0200 << unreadable << "нет прав на чтение файла";
        QTest::newRow("folder that may not be entered")
            << "FLAGI" << 0600 << unreadable << QStringLiteral("нет доступа к папке %1/FLAGI");
        QTest::newRow("data folder that may not be entered")
            << "" << 0600 << unreadable << QStringLiteral("нет доступа к папке %1");
        // The picture's own name is enough: its folder need not be listed.
        QTest::newRow("folder that may be entered but not listed")
            << "FLAGI" << 0300 << int(PictureStatus::Shown) << QString();
    }

    void unreadablePictures()
    {
#ifndef Q_OS_UNIX
        QSKIP("access rights that let a folder be entered but not listed are POSIX rights");
#else
        QFETCH(QString, locked);
        QFETCH(int, permissions);
        QFETCH(int, status);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString folderPath = dir.filePath("data");
        QVERIFY(writeBytes(folderPath + "/FLAGI/Россия.JPG", jpegOf(QSize(8, 6), Qt::red)));
        const QString lockedPath = locked.isEmpty() ? folderPath : folderPath + u'/' + locked;
        QVERIFY(::chmod(QFile::encodeName(lockedPath).constData(), mode_t(permissions)) == 0);
        testing::DataFolderOverride folder(folderPath);
        testing::MessageCatcher messages;
        const QString name = QStringLiteral("\\FLAGI\\Россия.JPG");
        {
            testing::WithoutFileRights asAUser;
            QLabel box;
            QCOMPARE(int(loadPicture(&box, name, true)), status);
            PictureReporter reporter;
            QCOMPARE(int(reporter.load(&box, name, true)), status);
            QCOMPARE(box.pixmap().isNull(), status != int(PictureStatus::Shown));
        }
        ::chmod(QFile::encodeName(lockedPath).constData(), 0700);
        if (why.isEmpty()) {
            QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.join(u'\n')));
            return;
        }
        QCOMPARE(messages.messages.size(), 1);
        const QString text = messages.messages.first();
        QVERIFY2(text.startsWith(QStringLiteral("Не удается прочитать файл рисунка ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Россия.JPG")), qPrintable(text));
        QVERIFY2(text.endsWith(why.arg(QDir::toNativeSeparators(folderPath)) + u'.'), qPrintable(text));
#endif
    }

    // Every picture the program ships has its companions, made for exactly their scale
    // of it and showing the same drawing.
    void shippedCompanionsMatchTheirPictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("scale");
        int pictures = 0;
        for (const QString &name : tarvel::shippedFiles()) {
            if (companionName(name, companionScales[0]).isEmpty())
                continue;
            ++pictures;
            for (int scale : companionScales)
                QTest::newRow(qPrintable(companionName(name, scale))) << name << scale;
        }
        QVERIFY(pictures > 0);
    }

    void shippedCompanionsMatchTheirPictures()
    {
        QFETCH(QString, picture);
        QFETCH(int, scale);
        testing::DataFolderOverride folder(QStringLiteral(TARVEL_SOURCE_DIR "/data"));
        const QImage own = decodePicture(shippedBytes(picture));
        QVERIFY(!own.isNull());
        const QString name = companionName(picture, scale);
        const QImage companion = decodeCompanion(shippedBytes(name));
        QVERIFY2(!companion.isNull(), qPrintable(dataPath(name)));
        QCOMPARE(companion.size(), own.size() * scale);
        // Shrunk to the picture's size it shows the same: the finest drawing (a carpet
        // pattern) differs by up to 0.12 somewhere, another flag or symbol of the same
        // size by 0.2 and more (a dot of a laundry symbol, the shade of a stripe).
        const QImage shrunk = companion.convertToFormat(QImage::Format_RGB32)
                                  .scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = largestDifference(shrunk, own);
        QVERIFY2(difference < 0.16, qPrintable(QString::number(difference)));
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

    // Small files that would hold a decoder for seconds or minutes: refused at once, with
    // the message of any other broken picture; the largest work still allowed decodes.
    void slowPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");

        QTest::newRow("JPEG of 20,000 scans over 2880 x 2880") << testing::manyScanJpeg(2880, 2880, 19999) << false;
        QTest::newRow("JPEG of 80 scans over 2880 x 2880") << testing::manyScanJpeg(2880, 2880, 78) << false;
        QTest::newRow("JPEG of 2,000 scans over 64 x 64") << testing::manyScanJpeg(64, 64, 1999) << false;
        QTest::newRow("GIF of 100,000 frames") << testing::manyFrameGif(100000) << false;
        const QByteArray small = testing::manyScanJpeg(64, 48, 0);
        QTest::newRow("JPEG of 100,000 empty comments") << testing::withSideSegments(small, 100000) << false;
        QTest::newRow("JPEG of 1,000,000 empty comments") << testing::withSideSegments(small, 1000000) << false;
        QTest::newRow("arithmetic-coded JPEG") << testing::asArithmeticJpeg(small) << false;
        QTest::newRow("GIF of 16 x 16 whose codes stand for 3 billion pixels")
            << testing::lzwFloodGif(16, 16, 1 << 20) << false;
        QTest::newRow("GIF of 16 x 16 whose codes stand for its pixels")
            << testing::gifWithCodes(16, 16, testing::gifPixelCodes(256)) << true;
        QTest::newRow("JPEG with a few comments") << testing::withSideSegments(small, 20) << true;
        QTest::newRow("JPEG of 40 scans over 2880 x 2880") << testing::manyScanJpeg(2880, 2880, 38) << true;
        QTest::newRow("GIF of 256 frames") << testing::manyFrameGif(256) << true;
    }

    void slowPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("FLAGI/Россия.JPG"), bytes));
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;
        PictureReporter reporter;
        QLabel box;
        QElapsedTimer clock;
        clock.start();
        const PictureStatus status = reporter.load(&box, QStringLiteral("\\FLAGI\\Россия.JPG"), true);
        const qint64 ms = clock.elapsed();
        if (shown) {
            QCOMPARE(status, PictureStatus::Shown);
            QVERIFY(messages.messages.isEmpty());
            return;
        }
        QCOMPARE(status, PictureStatus::NotAPicture);
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
        QVERIFY(box.pixmap().isNull());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].contains(QDir::toNativeSeparators(QStringLiteral("FLAGI/Россия.JPG"))),
                 qPrintable(messages.messages[0]));
    }

    // A preview loading the same unchanged picture on every tick decodes it once.
    void unchangedPictureIsReadOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("IWS/17.JPG");
        QVERIFY(writeBytes(path, jpegOf(QSize(40, 30), Qt::blue)));
        backdate(path, 60);
        testing::DataFolderOverride folder(dir.path());
        PictureReporter reporter;
        QLabel box;
        QCOMPARE(reporter.load(&box, QStringLiteral("\\IWS\\17.JPG"), true), PictureStatus::Shown);
        const qint64 first = box.pixmap().cacheKey();
        for (int tick = 0; tick < 20; ++tick)
            QCOMPARE(reporter.load(&box, QStringLiteral("\\IWS\\17.JPG"), true), PictureStatus::Shown);
        QCOMPARE(filesRead(reporter), 1);
        QCOMPARE(box.pixmap().cacheKey(), first);
        // Another picture in between, then the first again: still not read again.
        QVERIFY(writeBytes(dir.filePath("IWS/18.JPG"), jpegOf(QSize(20, 20), Qt::red)));
        backdate(dir.filePath("IWS/18.JPG"), 60);
        QCOMPARE(reporter.load(&box, QStringLiteral("\\IWS\\18.JPG"), true), PictureStatus::Shown);
        QCOMPARE(box.size(), QSize(20, 20));
        QCOMPARE(reporter.load(&box, QStringLiteral("\\IWS\\17.JPG"), true), PictureStatus::Shown);
        QCOMPARE(box.size(), QSize(40, 30));
        QCOMPARE(filesRead(reporter), 2);
        // A refused picture is not read again either: a file put in its place with the
        // same size and time would still be refused.
        const QByteArray refused = testing::manyScanJpeg(64, 64, 1999);
        QVERIFY(writeBytes(dir.filePath("IWS/19.JPG"), refused));
        backdate(dir.filePath("IWS/19.JPG"), 60);
        testing::MessageCatcher messages;
        for (int tick = 0; tick < 5; ++tick)
            QCOMPARE(reporter.load(&box, QStringLiteral("\\IWS\\19.JPG")), PictureStatus::NotAPicture);
        QCOMPARE(filesRead(reporter), 3);
        QCOMPARE(messages.messages.size(), 1);
    }

    // Between two loads of a name, the file may appear, change or go, and a file that
    // differs in letter case may take its place: each load shows what is there now.
    void changesBetweenLoads()
    {
        QTemporaryDir dir;
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;
        PictureReporter reporter;
        QLabel box;
        const QString name = QStringLiteral("\\UPZN\\9.jpg");
        QDir(dir.path()).mkdir("UPZN");
        backdate(dir.filePath("UPZN"), 60);
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Missing);

        QVERIFY(writeBytes(dir.filePath("UPZN/9.JPG"), jpegOf(QSize(10, 10), Qt::green))); // other letter case
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Shown);
        QCOMPARE(box.size(), QSize(10, 10));

        QVERIFY(writeBytes(dir.filePath("UPZN/9.JPG"), jpegOf(QSize(30, 12), Qt::green))); // changed in place
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Shown);
        QCOMPARE(box.size(), QSize(30, 12));

        QVERIFY(QFile::remove(dir.filePath("UPZN/9.JPG")));
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Missing);
        QVERIFY(box.pixmap().isNull());

        QVERIFY(writeBytes(dir.filePath("UPZN/9.jpg"), jpegOf(QSize(16, 8), Qt::green))); // as written
        backdate(dir.filePath("UPZN/9.jpg"), 60);
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Shown);
        QCOMPARE(box.size(), QSize(16, 8));
        // The same size and another time: read again.
        QVERIFY(writeBytes(dir.filePath("UPZN/9.jpg"), jpegOf(QSize(16, 8), Qt::red)));
        backdate(dir.filePath("UPZN/9.jpg"), 120);
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Shown);
        QVERIFY(QColor(box.pixmap().toImage().pixel(8, 4)).red() > 200);
        QCOMPARE(messages.messages.size(), 1); // the missing file, once
    }

    // A missing picture in a folder of many files: the folder is searched for the name
    // in another letter case once, not on every tick, until the folder changes.
    void missingPictureInALargeFolder()
    {
        QTemporaryDir dir;
        const QString flags = dir.filePath("FLAGI");
        QVERIFY(QDir().mkpath(flags));
#ifdef Q_OS_WIN
        // Making a file costs Windows (and Wine, many times more) what a hundred cost
        // Linux: a smaller large folder, searched the same way.
        const int files = 5000;
#else
        const int files = 100000;
#endif
        for (int i = 0; i < files; ++i)
            QFile(flags + QStringLiteral("/Страна %1.JPG").arg(i)).open(QIODevice::WriteOnly);
        backdate(flags, 60);
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;
        PictureReporter reporter;
        QLabel box;
        const QString name = QStringLiteral("\\FLAGI\\Австрия.JPG");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Missing);
        const qint64 first = clock.restart();
        for (int tick = 0; tick < 50; ++tick)
            QCOMPARE(reporter.load(&box, name, true), PictureStatus::Missing);
        const qint64 fifty = clock.elapsed();
        QCOMPARE(pathLookup(reporter).searches(), 1);
        QCOMPARE(messages.messages.size(), 1);
        qInfo("first load %lld ms, the next 50 together %lld ms", first, fifty);

        // The picture arrives, in small letters: the changed folder is searched again.
        QVERIFY(writeBytes(flags + QStringLiteral("/австрия.jpg"), jpegOf(QSize(12, 9), Qt::blue)));
        QCOMPARE(reporter.load(&box, name, true), PictureStatus::Shown);
        QCOMPARE(box.size(), QSize(12, 9));
        // Where the file system itself ignores letter case (Windows), the name opens the
        // file as it is and no search is needed.
        const bool caseIgnored = QFileInfo::exists(flags + QStringLiteral("/Австрия.JPG"));
        QCOMPARE(pathLookup(reporter).searches(), caseIgnored ? 1 : 2);
    }

    // Through a real window: the flag window with a many-scan JPEG under a flag's name
    // says once that the file is broken and stays usable.
    void slowPictureInTheFlagWindow()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("FLAGI")));
        const QString placeholder = QString::fromUtf16(countries::kCountryPlaceholder).mid(1).replace(u'\\', u'/');
        QVERIFY(QFile::copy(QStringLiteral(TARVEL_BINARY_DIR "/") + placeholder, dir.filePath(placeholder)));
        QVERIFY(writeBytes(dir.filePath("FLAGI/Россия.JPG"), testing::manyScanJpeg(2880, 2880, 19999)));
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;
        testing::ProgramWindow main;
        main.show();
        bool closed = false;
        qint64 toMessage = -1;
        testing::whenModalOpens([&](QWidget *window) {
            QCOMPARE(window->objectName(), QStringLiteral("Form9"));
            auto *list = window->findChild<lists::ListControl *>(QStringLiteral("Combo1"));
            QElapsedTimer clock;
            clock.start();
            list->editLine()->clear();
            testing::typeText(list->editLine(), QStringLiteral("Россия - RU RUS"));
            QTRY_VERIFY_WITH_TIMEOUT(!messages.messages.isEmpty(), 5000);
            toMessage = clock.elapsed();
            // The window still answers: Esc closes it.
            QTest::keyClick(list->editLine(), Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 2000);
            closed = true;
        });
        main.findChild<QAction *>(QStringLiteral("fk"))->trigger();
        QVERIFY(closed);
        QVERIFY2(toMessage >= 0 && toMessage < 2000, qPrintable(QString::number(toMessage)));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].contains(QStringLiteral("Россия.JPG")), qPrintable(messages.messages[0]));
        QVERIFY(!messages.messages[0].contains(QStringLiteral("Переустановите")));
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestPicture)
#include "tst_picture.moc"

// Pictures on screens of different scales: the loader shows the companion drawn for the
// screen of the window (or the picture itself where there is no sound one), at the
// picture's own size, and shows it again when the window moves to another screen.

#include "data/widgets/picture.h"
#include "data/widgets/scaledpicture.h"
#include "files.h"
#include "lists/widgets/picturereporter.h"
#include "screens.h"
#include "slowpictures.h"
#include "testmain.h"
#include "testutil.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using tarvel::testing::writeBytes;
using namespace tarvel;
using namespace tarvel::data;
using tarvel::lists::PictureReporter;
using namespace tarvel::testing;

namespace {

const QString kPicture = QStringLiteral("\\pic.jpg");
const QSize kSize(6, 4);

// The picture red, its companion for 2 green, for 3 blue: the colour tells which file a
// box shows.
QByteArray encoded(const QSize &size, Qt::GlobalColor colour, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray companionBytes(int scale)
{
    return encoded(kSize * scale, scale == 2 ? Qt::green : Qt::blue, "png");
}

QString colourShown(const QLabel *box)
{
    if (box->pixmap().isNull())
        return QStringLiteral("none");
    const QColor c = box->pixmap().toImage().pixelColor(0, 0);
    if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
        return QStringLiteral("red");
    if (c.green() > 200 && c.red() < 80 && c.blue() < 80)
        return QStringLiteral("green");
    if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
        return QStringLiteral("blue");
    return c.name();
}

// A window with one picture box that follows its screen, as the program's windows make them.
struct PictureWindow
{
    PictureWindow()
    {
        window.resize(200, 100);
        box = new QLabel(&window);
        reloadOnScreenChange(box);
        window.show();
    }
    QWidget window;
    QLabel *box = nullptr;
};

} // namespace

class TestPictureScreens : public QObject
{
    Q_OBJECT

private slots:
    void pictureForTheScreen_data();
    void pictureForTheScreen();
    void movingToAnotherScreen();
    void unusableCompanionFallsBackSilently_data();
    void unusableCompanionFallsBackSilently();
    void brokenPictureIsReportedWhateverItsCompanions_data();
    void brokenPictureIsReportedWhateverItsCompanions();
    void unusableCompanionGivesWayToTheNext_data();
    void unusableCompanionGivesWayToTheNext();
    void costlyCompanions_data();
    void costlyCompanions();
};

void TestPictureScreens::pictureForTheScreen_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<int>>("companions");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<qreal>("pixmapRatio");

    const QList<int> both{2, 3};
    QTest::newRow("1") << 1.0 << both << "red" << 1.0;
    QTest::newRow("1.5") << 1.5 << both << "green" << 2.0;
    QTest::newRow("2") << 2.0 << both << "green" << 2.0;
    QTest::newRow("3") << 3.0 << both << "blue" << 3.0;
    QTest::newRow("1.5 without @2x") << 1.5 << QList<int>{3} << "blue" << 3.0;
    QTest::newRow("3 without @3x") << 3.0 << QList<int>{2} << "green" << 2.0;
    QTest::newRow("2 without companions") << 2.0 << QList<int>() << "red" << 1.0;
}

void TestPictureScreens::pictureForTheScreen()
{
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, companions);
    QFETCH(QString, colour);
    QFETCH(qreal, pixmapRatio);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("pic.jpg"), encoded(kSize, Qt::red, "jpg")));
    for (int scale : companions)
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("pic@%1x.png").arg(scale)), companionBytes(scale)));
    DataFolderOverride folder(dir.path());

    PictureWindow w;
    QVERIFY(moveToScreenOfScale(&w.window, ratio));
    QCOMPARE(loadPicture(w.box, kPicture, true), PictureStatus::Shown);
    QCOMPARE(colourShown(w.box), colour);
    QCOMPARE(w.box->pixmap().devicePixelRatio(), pixmapRatio);
    // Whichever file it comes from, the picture takes its own size on the screen.
    QCOMPARE(w.box->size(), kSize);
    QCOMPARE(w.box->pixmap().deviceIndependentSize(), QSizeF(kSize));
    QCOMPARE(shownPicture(w.box), kPicture);
}

void TestPictureScreens::movingToAnotherScreen()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("pic.jpg"), encoded(kSize, Qt::red, "jpg")));
    for (int scale : {2, 3})
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("pic@%1x.png").arg(scale)), companionBytes(scale)));
    DataFolderOverride folder(dir.path());

    PictureWindow w;
    auto *blank = new QLabel(&w.window); // a box that shows nothing stays empty
    reloadOnScreenChange(blank);
    QVERIFY(moveToScreenOfScale(&w.window, 1));
    QCOMPARE(loadPicture(w.box, kPicture, true), PictureStatus::Shown);
    QCOMPARE(colourShown(w.box), QStringLiteral("red"));

    const struct
    {
        qreal ratio;
        const char *colour;
    } moves[] = {{3, "blue"}, {2, "green"}, {1.5, "green"}, {1, "red"}, {2, "green"}};
    for (const auto &move : moves) {
        QVERIFY(moveToScreenOfScale(&w.window, move.ratio));
        QCOMPARE(colourShown(w.box), QString::fromLatin1(move.colour));
        QCOMPARE(w.box->size(), kSize);
        QCOMPARE(colourShown(blank), QStringLiteral("none"));
    }

    // A box that was blanked is not filled again by a move.
    QCOMPARE(loadPicture(w.box, QString()), PictureStatus::Blanked);
    QVERIFY(moveToScreenOfScale(&w.window, 3));
    QCOMPARE(colourShown(w.box), QStringLiteral("none"));

    // Loaded before its window is first shown: once shown, the picture of the screen it
    // appears on.
    QWidget later;
    later.resize(200, 100);
    auto *box = new QLabel(&later);
    reloadOnScreenChange(box);
    QCOMPARE(loadPicture(box, kPicture), PictureStatus::Shown);
    const bool loadedAtOne = box->pixmap().devicePixelRatio() == 1.0;
    later.move(screenOfScale(loadedAtOne ? 3 : 1)->geometry().topLeft() + QPoint(50, 50));
    later.show();
    QTRY_COMPARE(colourShown(box), loadedAtOne ? QStringLiteral("blue") : QStringLiteral("red"));
}

void TestPictureScreens::unusableCompanionFallsBackSilently_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");

    const QByteArray good = companionBytes(2);
    // A header that claims 60000 x 60000 pixels, sound to the last check sum.
    QByteArray huge = good;
    huge.replace(16, 8, QByteArray::fromHex("0000ea600000ea60"));
    const quint32 crc = tarvel::testing::slowpictures_detail::crc32(QByteArrayView(huge).sliced(12, 17));
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = char(crc >> (24 - 8 * i));
    QTest::newRow("without its end") << "file" << good.left(good.size() - 12);
    QTest::newRow("cut short") << "file" << good.left(good.size() - 20);
    QTest::newRow("cut in the middle") << "file" << good.left(good.size() / 2);
    QTest::newRow("text") << "file" << QByteArray("not a picture");
    QTest::newRow("empty") << "file" << QByteArray();
    QTest::newRow("a JPEG under the name") << "file" << encoded(kSize * 2, Qt::green, "jpg");
    QTest::newRow("not twice the size") << "file" << encoded(kSize * 2 + QSize(1, 0), Qt::green, "png");
    QTest::newRow("the picture's own size") << "file" << encoded(kSize, Qt::green, "png");
    QTest::newRow("claiming a gigantic image") << "file" << huge;
    QTest::newRow("directory") << "dir" << QByteArray();
}

void TestPictureScreens::unusableCompanionFallsBackSilently()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("pic.jpg"), encoded(kSize, Qt::red, "jpg")));
    if (kind == u"dir")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pic@2x.png")));
    else
        QVERIFY(writeBytes(dir.filePath("pic@2x.png"), content));
    DataFolderOverride folder(dir.path());
    MessageCatcher messages;

    PictureWindow w;
    QVERIFY(moveToScreenOfScale(&w.window, 2));
    PictureReporter reporter;
    QCOMPARE(reporter.load(w.box, kPicture, true), PictureStatus::Shown);
    QCOMPARE(colourShown(w.box), QStringLiteral("red"));
    QCOMPARE(w.box->pixmap().devicePixelRatio(), 1.0);
    QCOMPARE(w.box->size(), kSize);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.join(u'\n')));
}

void TestPictureScreens::brokenPictureIsReportedWhateverItsCompanions_data()
{
    QTest::addColumn<QByteArray>("picture"); // empty: no file
    QTest::addColumn<int>("status");
    QTest::newRow("missing") << QByteArray() << int(PictureStatus::Missing);
    QTest::newRow("not a picture") << QByteArray("not a picture") << int(PictureStatus::NotAPicture);
    QTest::newRow("cut short") << encoded(kSize, Qt::red, "jpg").left(60) << int(PictureStatus::NotAPicture);
}

void TestPictureScreens::brokenPictureIsReportedWhateverItsCompanions()
{
    QFETCH(QByteArray, picture);
    QFETCH(int, status);
    QTemporaryDir dir;
    if (!picture.isEmpty())
        QVERIFY(writeBytes(dir.filePath("pic.jpg"), picture));
    for (int scale : {2, 3})
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("pic@%1x.png").arg(scale)), companionBytes(scale)));
    DataFolderOverride folder(dir.path());
    MessageCatcher messages;

    PictureWindow w;
    QVERIFY(moveToScreenOfScale(&w.window, 2));
    PictureReporter reporter;
    QCOMPARE(int(reporter.load(w.box, kPicture, true)), status);
    QCOMPARE(colourShown(w.box), QStringLiteral("none"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first(), pictureProblemText(PictureStatus(status), kPicture));
}

void TestPictureScreens::unusableCompanionGivesWayToTheNext_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<int>>("broken"); // companions that are there but cannot be used
    QTest::addColumn<QString>("colour");
    QTest::addColumn<qreal>("pixmapRatio");

    QTest::newRow("3, @3x broken: @2x") << 3.0 << QList<int>{3} << "green" << 2.0;
    QTest::newRow("3, @3x broken: @2x") << 3.0 << QList<int>{3} << "green" << 2.0;
    QTest::newRow("1.5, @2x broken: @3x") << 1.5 << QList<int>{2} << "blue" << 3.0;
    QTest::newRow("3, both broken: the picture") << 3.0 << QList<int>{2, 3} << "red" << 1.0;
    QTest::newRow("2, @3x broken: @2x as ever") << 2.0 << QList<int>{3} << "green" << 2.0;
}

void TestPictureScreens::unusableCompanionGivesWayToTheNext()
{
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, broken);
    QFETCH(QString, colour);
    QFETCH(qreal, pixmapRatio);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("pic.jpg"), encoded(kSize, Qt::red, "jpg")));
    for (int scale : {2, 3}) {
        const QByteArray good = companionBytes(scale);
        // Alternately cut short and of the wrong size.
        const QByteArray bad =
            scale == 2 ? good.left(good.size() / 2) : encoded(kSize * scale + QSize(1, 1), Qt::blue, "png");
        QVERIFY(
            writeBytes(dir.filePath(QStringLiteral("pic@%1x.png").arg(scale)), broken.contains(scale) ? bad : good));
    }
    DataFolderOverride folder(dir.path());
    MessageCatcher messages;

    PictureWindow w;
    QVERIFY(moveToScreenOfScale(&w.window, ratio));
    QCOMPARE(loadPicture(w.box, kPicture, true), PictureStatus::Shown);
    QCOMPARE(colourShown(w.box), colour);
    QCOMPARE(w.box->pixmap().devicePixelRatio(), pixmapRatio);
    QCOMPARE(w.box->size(), kSize);
    QVERIFY(messages.messages.isEmpty());
}

// Companions that would cost seconds to decode: compressed text the decoder would inflate
// before the picture, a picture far larger than the box. Each is shown or refused well
// within a second, and one shown again is not decoded again while its file stays as it is.
void TestPictureScreens::costlyCompanions_data()
{
    QTest::addColumn<QByteArray>("companion");
    QTest::addColumn<QString>("colour");

    const QByteArray good = companionBytes(2);
    QTest::newRow("100 compressed texts of 8 MB each")
        << tarvel::testing::withCompressedText(good, 100, 8 << 20) << "green";
    // About as large as a picture file may be: shown when under the limit, refused over it.
    const QByteArray thousand = tarvel::testing::withCompressedText(good, 1000, 8 << 20);
    QTest::newRow("1000 compressed texts of 8 MB each")
        << thousand << (thousand.size() > tarvel::data::maxPictureFileBytes ? "red" : "green");
    // Another size than the picture's twice: told by the header, before any pixel.
    QTest::newRow("2800 x 2800, with 100 compressed texts")
        << tarvel::testing::withCompressedText(encoded(QSize(2800, 2800), Qt::green, "png"), 100, 8 << 20) << "red";
}

void TestPictureScreens::costlyCompanions()
{
    QFETCH(QByteArray, companion);
    QFETCH(QString, colour);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("pic.jpg"), encoded(kSize, Qt::red, "jpg")));
    QVERIFY(writeBytes(dir.filePath("pic@2x.png"), companion));
    // As installed files are: unchanged for a while, so that what was decoded may be kept.
    for (const char *name : {"pic.jpg", "pic@2x.png"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    DataFolderOverride folder(dir.path());
    MessageCatcher messages;

    PictureWindow w;
    QVERIFY(moveToScreenOfScale(&w.window, 2));
    const int decodedBefore = companionsDecoded();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(loadPicture(w.box, kPicture, true), PictureStatus::Shown);
    const qint64 first = clock.restart();
    QVERIFY2(first < 1000, qPrintable(QString::number(first)));
    QCOMPARE(colourShown(w.box), colour);
    QCOMPARE(w.box->size(), kSize);
    const int decoded = companionsDecoded() - decodedBefore;
    // Only a companion of the right size is decoded at all.
    QCOMPARE(decoded, colour == u"green" ? 1 : 0);
    // Shown again, in this window and in a new one: not decoded again.
    for (int again = 0; again < 5; ++again) {
        PictureReporter reporter;
        QCOMPARE(reporter.load(w.box, kPicture, true), PictureStatus::Shown);
        QCOMPARE(colourShown(w.box), colour);
    }
    QCOMPARE(companionsDecoded() - decodedBefore, decoded);
    QVERIFY(messages.messages.isEmpty());
}

// The screens are made before the application, which reads them once at start.
namespace {
int runPictureScreens(int argc, char **argv)
{
    useScreensOfScales({1, 1.5, 2, 3});
    QApplication app(argc, argv);
    TestPictureScreens test;
    tarvel::testing::setSourcePath(__FILE__);
    return QTest::qExec(&test, argc, argv);
}
[[maybe_unused]] const bool registered = tarvel::testing::registerTest(__FILE__, runPictureScreens);
} // namespace

#include "tst_picture_screens.moc"

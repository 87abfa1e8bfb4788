// Codes read from pictures: barcodes drawn here with ZXing's writer in every format the
// program reads, then turned, scaled, blurred, noised and dimmed as a phone's photo
// would have them; the photo-like pictures kept beside this file; pictures without a
// code and hostile ones.

#include "data/widgets/photo.h"
#include "lookups/picturecodes.h"
#include "lookups/widgets/picturecommand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "files.h"

#if TARVEL_ZXING_WRITER
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#endif

using namespace tarvel;
using namespace tarvel::lookups;

namespace {

// Photo fixtures are read from the source tree through the path given at compile time, not from
// the build directory.
const QString kPictures = QStringLiteral(TARVEL_SOURCE_DIR "/tests/lookups/widgets/pictures");

// These are the formats the tests draw; draw maps each one onto a ZXing writer format, and GS1-128
// goes through the Code 128 writer.
enum class Format { Ean13, Ean8, UpcA, UpcE, Gs1_128, DataMatrix, QrCode };

// One drawn test code: the text handed to the writer, and the code the input field must receive
// when the picture is read back.
struct Drawn
{
    Format format;
    const char *name;
    const char *content; // UTF-8; "\xC3\xB1" is FNC1 for the Code 128 writer
    const char *code;    // what the input field gets
};

// The expected codes show the reduction to a product code: UPC-A and UPC-E gain a leading 0 to
// reach thirteen digits, and each GS1 element string gives the EAN-13 after the 0 that begins its
// GTIN. Some tests pick rows by index, so rows 0, 1 and 2 must stay EAN-13, EAN-8 and UPC-A.
const Drawn kDrawn[] = {
    {Format::Ean13, "EAN-13", "4601234567893", "4601234567893"},
    {Format::Ean8, "EAN-8", "46012340", "46012340"},
    {Format::UpcA, "UPC-A", "036000291452", "0036000291452"},
    {Format::UpcE, "UPC-E", "04252614", "0042100005264"},
    {Format::Gs1_128, "GS1-128",
     "\xC3\xB1"
     "01046012345678931726123110AB12",
     "4601234567893"},
    // The writer marks no DataMatrix or QR code as GS1; the element string inside is read
    // all the same, as a scanner would type it.
    {Format::DataMatrix, "DataMatrix",
     "0104870012345675"
     "21aB3!c%Q&x*2-z\x1d"
     "93dGh1",
     "4870012345675"},
    {Format::QrCode, "QR code",
     "0104601234567893"
     "215abc\x1d"
     "93dGh1",
     "4601234567893"},
};

#if TARVEL_ZXING_WRITER
// A quiet white page around the code, as a product's label has it.
QImage onPage(const QImage &code, int margin)
{
    // The margin is added on every side, so a 40-pixel margin adds 80 to both the width and the
    // height.
    QImage page(code.width() + 2 * margin, code.height() + 2 * margin, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(margin, margin, code);
    return page;
}

// Turns one Drawn row into a grey picture on a white page; this is built only when the ZXing
// writer is available.
QImage draw(const Drawn &d)
{
    using ZXing::BarcodeFormat;
    BarcodeFormat f = BarcodeFormat::None;
    bool square = false;
    switch (d.format) {
    case Format::Ean13: f = BarcodeFormat::EAN13; break;
    case Format::Ean8: f = BarcodeFormat::EAN8; break;
    case Format::UpcA: f = BarcodeFormat::UPCA; break;
    case Format::UpcE: f = BarcodeFormat::UPCE; break;
    case Format::Gs1_128: f = BarcodeFormat::Code128; break;
    case Format::DataMatrix:
        f = BarcodeFormat::DataMatrix;
        square = true;
        break;
    case Format::QrCode:
        f = BarcodeFormat::QRCode;
        square = true;
        break;
    }
    // The requested size is 180×180 for square codes, 600×160 for GS1-128 with its longer content,
    // and 330×160 otherwise. The writer's own margin is turned off because onPage adds the quiet
    // zone.
    const ZXing::BitMatrix m = ZXing::MultiFormatWriter(f).setMargin(0).encode(std::string(d.content),
                                                                               square                        ? 180
                                                                               : d.format == Format::Gs1_128 ? 600
                                                                                                             : 330,
                                                                               square ? 180 : 160);
    // Each set module becomes black (0) and each clear one white (255), one pixel per matrix cell.
    QImage code(m.width(), m.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < m.height(); ++y) {
        uchar *row = code.scanLine(y);
        for (int x = 0; x < m.width(); ++x)
            row[x] = m.get(x, y) ? 0 : 255;
    }
    return onPage(code, 40);
}
#endif

// On a larger grey table, turned about its centre.
QImage turned(const QImage &picture, qreal degrees)
{
    // The diagonal is the widest the picture gets at any angle, so a side of diagonal plus 40
    // keeps every corner on the table: a 300×400 picture gives 500 + 40 = 540.
    const int side = int(std::hypot(picture.width(), picture.height())) + 40;
    QImage out(side, side, QImage::Format_RGB32);
    out.fill(QColor(170, 165, 160));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin to the centre and drawing the picture offset by half its size makes the
    // rotation turn it about its own centre.
    p.translate(side / 2.0, side / 2.0);
    p.rotate(degrees);
    p.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    return out;
}

QImage scaledBy(const QImage &picture, qreal factor)
{
    // Both sides are scaled by the same factor and then truncated, so at 0.6 a 411-pixel side
    // becomes 246.
    return picture.scaled(int(picture.width() * factor), int(picture.height() * factor), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

// A box blur of the given radius, twice: close to the soft edges of a slightly
// unfocused photo.
QImage blurred(const QImage &picture, int radius)
{
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass blurs along rows first, then along columns.
        for (bool across : {true, false}) {
            // Sums are read from grey and written to a copy, so every pixel averages neighbours
            // that this step has not yet blurred.
            QImage out = grey;
            const int w = grey.width();
            const int h = grey.height();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    int sum = 0;
                    int n = 0;
                    for (int k = -radius; k <= radius; ++k) {
                        const int xx = across ? x + k : x;
                        const int yy = across ? y : y + k;
                        // At the border only neighbours inside the picture count; k = 0 is always
                        // inside, so n is at least 1 and the division below never divides by zero.
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h)
                            continue;
                        sum += grey.constScanLine(yy)[xx];
                        ++n;
                    }
                    // With radius 1 each pixel becomes the mean of up to three pixels, so a white
                    // pixel between two black ones becomes 85.
                    out.scanLine(y)[x] = uchar(sum / n);
                }
            }
            grey = out;
        }
    }
    return grey;
}

QImage noised(const QImage &picture, int amplitude)
{
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // A fixed seed gives the same noise on every run, so a failure repeats.
    QRandomGenerator random(29);
    // bounded(2a + 1) returns 0 to 2a, so the offset runs from −a to a (−50 to 50 for amplitude
    // 50), and each result is clamped to 0–255.
    for (int y = 0; y < grey.height(); ++y) {
        uchar *row = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            row[x] = uchar(std::clamp(int(row[x]) + int(random.bounded(2 * amplitude + 1)) - amplitude, 0, 255));
    }
    return grey;
}

// Little light, little contrast: black is grey 25, white grey 95.
QImage dimmed(const QImage &picture)
{
    // The arithmetic is integer: a mid-grey of 128 becomes 25 + 8960 / 255 = 25 + 35 = 60.
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        uchar *row = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            row[x] = uchar(25 + row[x] * 70 / 255);
    }
    return grey;
}

// As a code generator saves a code: its light parts clear, which are black underneath.
QImage onClearBackground(const QImage &picture)
{
    // Every pixel becomes black with an alpha of 255 minus its grey, so white turns fully clear
    // and black fully opaque. The colour channels alone are all black, so the code survives only
    // in the alpha channel, and the reading has to take alpha into account for the code to be
    // found.
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x)
            row[x] = qRgba(0, 0, 0, 255 - qGray(row[x]));
    }
    return clear;
}

// A named change applied to a drawn picture before it is read; the captureless lambdas in kChanges
// convert to this plain function pointer.
struct Change
{
    const char *name;
    QImage (*apply)(const QImage &);
};

// Every change is tried on every drawn code, so 7 codes and 13 changes make 91 rows. The last
// change applies scaling, a 160-degree turn, blur, noise and dimming, in that order.
const Change kChanges[] = {
    {"as drawn", [](const QImage &i) { return i; }},
    {"quarter turn", [](const QImage &i) { return turned(i, 90); }},
    {"upside down", [](const QImage &i) { return turned(i, 180); }},
    {"turned 20 degrees", [](const QImage &i) { return turned(i, 20); }},
    {"turned 45 degrees", [](const QImage &i) { return turned(i, 45); }},
    {"turned 300 degrees", [](const QImage &i) { return turned(i, 300); }},
    {"scaled to 60 %", [](const QImage &i) { return scaledBy(i, 0.6); }},
    {"scaled to 400 %", [](const QImage &i) { return scaledBy(i, 4); }},
    {"blurred", [](const QImage &i) { return blurred(i, 1); }},
    {"noised", [](const QImage &i) { return noised(i, 50); }},
    {"dim", [](const QImage &i) { return dimmed(i); }},
    {"on a clear background", [](const QImage &i) { return onClearBackground(i); }},
    {"all at once", [](const QImage &i) { return dimmed(noised(blurred(turned(scaledBy(i, 1.5), 160), 1), 25)); }},
};

QString answerInput(const base::Answer &a)
{
    // When there is no input, the messages are folded into the compared string, so a failed
    // comparison prints what the reader said instead of an empty value.
    return a.input.value_or(QStringLiteral("(none; message: %1)").arg(a.messagesAfter.join(u'|')));
}

} // namespace

class TestBarcodePictures : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void drawnCodes_data();
    void drawnCodes();
    void photos_data();
    void photos();
    void largestOfSeveral();
    void sameCodeTwice();
    void exifOrientation();
    void noCode();
    void hostile_data();
    void hostile();
};

void TestBarcodePictures::init()
{
    // init runs before each test function, so every test, the file-based ones included, is skipped
    // when pictures cannot be read.
    if (!picturesReadable())
        QSKIP("this build does not read codes from pictures");
}

void TestBarcodePictures::drawnCodes_data()
{
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("change");
    // Rows carry indices into kDrawn and kChanges, and each row name joins both names.
    for (int d = 0; d < int(std::size(kDrawn)); ++d)
        for (int c = 0; c < int(std::size(kChanges)); ++c)
            QTest::addRow("%s, %s", kDrawn[d].name, kChanges[c].name) << d << c;
}

void TestBarcodePictures::drawnCodes()
{
#if TARVEL_ZXING_WRITER
    QFETCH(int, drawn);
    QFETCH(int, change);
    const Drawn &d = kDrawn[drawn];
    // The change is applied to a fresh drawing, so no two rows share a picture.
    const QImage picture = kChanges[change].apply(draw(d));
    // Known limits of ZXing 1.4's Code 128 reader on these drawings (about 3 pixels a
    // module): turned, shrunk or tilted they are not found. Reported as expected
    // failures, so that a reader that learns them shows up as an unexpected pass.
    const QByteArray changeName = kChanges[change].name;
    if (d.format == Format::Gs1_128
        && (changeName == "quarter turn" || changeName == "turned 20 degrees" || changeName == "scaled to 60 %"
            || changeName == "all at once"))
        QEXPECT_FAIL("", "ZXing 1.4 does not find this Code 128 drawing", Continue);
    // QEXPECT_FAIL with Continue covers only the next check, the input comparison, and lets the
    // test go on after it.
    const base::Answer a = pictureAnswer(picture);
    QCOMPARE(answerInput(a), QString::fromLatin1(d.code));
    if (a.input)
        QCOMPARE(a.line(2), QStringLiteral("КОД ВЕРЕН"));
#else
    QSKIP("no writer in this build");
#endif
}

void TestBarcodePictures::photos_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    // An empty line3 means the third line is expected empty; the GS1 rows expect a serial, an
    // expiry or a batch there, and the two-code picture expects the count.
    QTest::addColumn<QString>("line3");
    // Made by make-pictures.sh beside them: perspective, noise, blur, JPEG quality 30.
    QTest::newRow("EAN-13, slanted") << "ean13-slant.jpg"
                                     << "4601234567893" << QString();
    QTest::newRow("EAN-8, upside down, dim") << "ean8-upside-down.jpg"
                                             << "46012340" << QString();
    QTest::newRow("UPC-A, perspective") << "upca-perspective.jpg"
                                        << "0036000291452" << QString();
    QTest::newRow("UPC-E, turned") << "upce-turned.jpg"
                                   << "0042100005264" << QString();
    QTest::newRow("GS1 DataMatrix of the marking, perspective")
        << "gs1-datamatrix.jpg"
        << "4601234567893"
        << "Серийный номер: 5aB3!c%Q&x*2-; годен до: 31.12.2026";
    QTest::newRow("GS1-128, slightly blurred") << "gs1-128.jpg"
                                               << "4870012345675"
                                               << "Годен до: 31.01.2027; партия: AB12";
    QTest::newRow("GS1 QR code, turned") << "gs1-qr.jpg"
                                         << "4601234567893"
                                         << "Серийный номер: SN42";
    QTest::newRow("two codes: the larger") << "two-codes.jpg"
                                           << "4601234567893"
                                           << "Кодов на снимке: 2, ответ по самому крупному";
    // The last three rows check a plain code in file formats other than JPEG.
    QTest::newRow("WebP") << "ean13.webp"
                          << "4601234567893" << QString();
    QTest::newRow("GIF") << "ean13.gif"
                         << "4601234567893" << QString();
    QTest::newRow("BMP") << "ean8.bmp"
                         << "46012340" << QString();
}

void TestBarcodePictures::photos()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QFETCH(QString, line3);
    const QString path = kPictures + u'/' + file;
    // A missing fixture fails with its path rather than as a failed read.
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    const base::Answer a = pictureFileAnswer(path);
    QCOMPARE(answerInput(a), code);
    QCOMPARE(a.line(2), QStringLiteral("КОД ВЕРЕН"));
    QCOMPARE(a.line(3), line3);
}

void TestBarcodePictures::largestOfSeveral()
{
#if TARVEL_ZXING_WRITER
    // Three codes side by side, the EAN-8 twice as large as the others.
    const QImage ean13 = draw(kDrawn[0]);
    // Doubling the EAN-8 makes it the largest code, so it must win even though it is not the first
    // from the left.
    const QImage ean8 = scaledBy(draw(kDrawn[1]), 2);
    const QImage upcA = draw(kDrawn[2]);
    // The page is as tall as the doubled EAN-8 and as wide as all three codes; the white fill also
    // covers the space below the smaller codes.
    QImage page(ean13.width() + ean8.width() + upcA.width(), ean8.height(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.drawImage(0, 0, ean13);
    p.drawImage(ean13.width(), 0, ean8);
    p.drawImage(ean13.width() + ean8.width(), 0, upcA);
    // The painter is ended before the page is read, so all drawing is finished.
    p.end();
    const base::Answer a = pictureAnswer(page);
    QCOMPARE(answerInput(a), QStringLiteral("46012340"));
    // All three codes are counted, and the answer goes to the largest.
    QCOMPARE(a.line(3), QStringLiteral("Кодов на снимке: 3, ответ по самому крупному"));
#else
    QSKIP("no writer in this build");
#endif
}

void TestBarcodePictures::sameCodeTwice()
{
#if TARVEL_ZXING_WRITER
    // Two of the same product side by side, as a shelf or a multipack shows them.
    const QImage ean13 = draw(kDrawn[0]);
    // The two drawings cover the whole page, so it needs no fill.
    QImage page(2 * ean13.width(), ean13.height(), QImage::Format_RGB32);
    QPainter p(&page);
    p.drawImage(0, 0, ean13);
    p.drawImage(ean13.width(), 0, ean13);
    p.end();
    const base::Answer a = pictureAnswer(page);
    QCOMPARE(answerInput(a), QStringLiteral("4601234567893"));
    QCOMPARE(a.line(3), QString());
#else
    QSKIP("no writer in this build");
#endif
}

void TestBarcodePictures::exifOrientation()
{
    // The same photo stored lying on its side with an EXIF orientation of 6 (turn a
    // quarter clockwise to view) and the barcode upright once turned; the decoder reads
    // the picture as a person sees it.
    const QImage image = data::decodePhoto(testing::readBytes(kPictures + QStringLiteral("/exif-rotated.jpg")));
    QVERIFY(!image.isNull());
    // The stored picture is wider than it is high; only after orientation 6 has been applied is it
    // taller, and this is checked before any reading.
    QVERIFY2(image.height() > image.width(), "the EXIF orientation was not applied");
    const base::Answer a = pictureAnswer(image);
    QCOMPARE(answerInput(a), QStringLiteral("4601234567893"));
}

void TestBarcodePictures::noCode()
{
    const base::Answer a = pictureFileAnswer(kPictures + QStringLiteral("/no-code.jpg"));
    // A picture with no code leaves the input alone and touches no line; it gives only the no-code
    // message.
    QVERIFY(!a.input);
    QVERIFY(!a.touches(1) && !a.touches(2) && !a.touches(3));
    QCOMPARE(a.messagesAfter, QStringList{noCodeText()});
}

void TestBarcodePictures::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Real fixtures are altered so that their headers stay well formed apart from the changed
    // fields.
    const QByteArray jpeg = testing::readBytes(kPictures + QStringLiteral("/ean13-slant.jpg"));
    QVERIFY(jpeg.size() > 1000);
    // The frame header's height and width, set to 60,000 x 60,000.
    QByteArray huge = jpeg;
    // In a baseline JPEG's SOF0 segment, the marker is followed by a 2-byte length and a 1-byte
    // precision, so the height sits at offsets 5–6 and the width at 7–8 from the marker, each
    // big-endian.
    const qsizetype sof = huge.indexOf("\xFF\xC0");
    QVERIFY(sof > 0);
    huge[sof + 5] = char(0xEA);
    huge[sof + 6] = char(0x60);
    huge[sof + 7] = char(0xEA);
    huge[sof + 8] = char(0x60);
    QTest::newRow("JPEG claiming 3.6 gigapixels") << huge;
    // Cutting the file in half keeps its headers but loses half of its image data.
    QTest::newRow("JPEG cut in half") << jpeg.left(jpeg.size() / 2);

    QByteArray png = testing::readBytes(kPictures + QStringLiteral("/ean13.png"));
    QVERIFY(png.startsWith("\x89PNG"));
    // IHDR width and height: 40,000 x 40,000.
    png.replace(16, 8, QByteArray::fromHex("00009c4000009c40"));
    QTest::newRow("PNG claiming 1.6 gigapixels") << png;
    // Text and an empty file are also saved under a .jpg name by hostile, so the name alone does
    // not tell the reader that they are not pictures.
    QTest::newRow("text named like a picture") << QByteArray("not a picture at all\n");
    QTest::newRow("empty file") << QByteArray();
}

void TestBarcodePictures::hostile()
{
    QFETCH(QByteArray, bytes);
    // The temporary directory and its file are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file name is not ASCII, so the path in the message must come through unchanged.
    const QString path = dir.filePath(QStringLiteral("снимок.jpg"));
    QVERIFY(testing::writeBytes(path, bytes));
    const base::Answer a = pictureFileAnswer(path);
    QVERIFY(!a.input);
    // Every case must end with no input and the not-a-picture message, naming the path with native
    // separators.
    QCOMPARE(a.messagesAfter, QStringList{notAPictureText(QDir::toNativeSeparators(path))});
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestBarcodePictures)
#include "tst_barcodepictures.moc"

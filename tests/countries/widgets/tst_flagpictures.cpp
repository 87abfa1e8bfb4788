// Every flag, emblem and placeholder picture the country windows load is shipped, is a
// JPEG, decodes at a size that fits its window and is drawn out to its edges.
#include "countries/countries.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace tarvel::countries;

class TestFlagPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
};

void TestFlagPictures::initTestCase()
{
    // The shipped copy beside the test programs' executable folder.
    tarvel::data::setFolder(QStringLiteral(TARVEL_BINARY_DIR));
}

void TestFlagPictures::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QStringList flags; // each flag is the picture of two keys
    for (const tarvel::lists::PreviewRow &row : flagPreviewRows())
        flags << QString::fromUtf16(row.picture);
    flags.removeDuplicates();
    QCOMPARE(flags.size(), 92);
    for (const QString &name : flags)
        QTest::newRow(qPrintable(name)) << name << QSize(170, 128);
    for (const tarvel::lists::PreviewRow &row : organisationPreviewRows()) {
        const QString name = QString::fromUtf16(row.picture);
        QTest::newRow(qPrintable(name)) << name << QSize();
    }
    QTest::newRow("country placeholder") << QString::fromUtf16(kCountryPlaceholder) << QSize(170, 113);
    QTest::newRow("organisation placeholder") << QString::fromUtf16(kOrganisationPlaceholder) << QSize(170, 113);
}

void TestFlagPictures::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(!name.isEmpty());
    const QString path = tarvel::data::dataPath(name);
    // Exactly the name as written, letter case of the extension included.
    QVERIFY2(path.endsWith(name.mid(name.lastIndexOf(u'\\') + 1)), qPrintable(path));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(file.read(3), QByteArray("\xFF\xD8\xFF"));
    file.close();

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    if (size.isValid()) {
        QCOMPARE(image.size(), size);
    } else {
        // Emblems: 100 pixels high, and narrow enough for the window.
        QCOMPARE(image.height(), 100);
        QVERIFY(image.width() >= 100 && image.width() <= 200);
    }
    // Not one flat colour: something was drawn.
    const QRgb corner = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 3)
        for (int x = 0; x < image.width() && !varied; x += 3)
            varied = qAbs(qRed(image.pixel(x, y)) - qRed(corner)) + qAbs(qGreen(image.pixel(x, y)) - qGreen(corner))
                         + qAbs(qBlue(image.pixel(x, y)) - qBlue(corner))
                     > 90;
    QVERIFY2(varied, qPrintable(path));

    // The drawing reaches every edge: a last row or column it covers only in part is
    // blended with the white behind it, a light line along the edge.
    const auto lighterThanInside = [&image](QPoint edge, QPoint inner, QPoint step, int count) {
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            const QRgb a = image.pixel(edge + i * step);
            const QRgb b = image.pixel(inner + i * step);
            sum += qRed(a) - qRed(b) + qGreen(a) - qGreen(b) + qBlue(a) - qBlue(b);
        }
        return sum / (3.0 * 255 * count);
    };
    const int w = image.width();
    const int h = image.height();
    const double lighter[] = {
        lighterThanInside({0, 0}, {0, 1}, {1, 0}, w), lighterThanInside({0, h - 1}, {0, h - 2}, {1, 0}, w),
        lighterThanInside({0, 0}, {1, 0}, {0, 1}, h), lighterThanInside({w - 1, 0}, {w - 2, 0}, {0, 1}, h)};
    // The flag of the British Indian Ocean Territory ends in a white wave at the bottom:
    // a light edge drawn so, not left over.
    const bool lightBottomByDesign = name.endsWith(u"Британская территория Индийского океана.jpg");
    for (int side = 0; side < 4; ++side)
        QVERIFY2(lighter[side] < 0.1 || (side == 1 && lightBottomByDesign),
                 qPrintable(QStringLiteral("%1 lighter by %2")
                                .arg(QStringList{"top row", "bottom row", "left column", "right column"}[side])
                                .arg(lighter[side])));
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestFlagPictures)
#include "tst_flagpictures.moc"

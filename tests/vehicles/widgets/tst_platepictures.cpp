// The six sample plate pictures: present, whole, in the format their names promise,
// and of the plate's proportions.

#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "vehicles/platecodes.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace tarvel::vehicles;

// Checks each plate group's sample picture file, with one data row per group.
class TestPlatePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
};

void TestPlatePictures::initTestCase()
{
    // Reads the pictures from the source tree's data folder.
    tarvel::data::setFolder(QStringLiteral(TARVEL_SOURCE_DIR "/data"));
}

void TestPlatePictures::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("magic");
    // One row per plate group. A name ending in .gif expects the GIF format and the GIF8
    // signature; any other name expects JPEG and its three leading signature bytes.
    for (const PlateGroup &g : plateGroups()) {
        const QString name = QString::fromUtf16(g.picture);
        const bool gif = name.endsWith(u".gif");
        QTest::newRow(qPrintable(name)) << name << QByteArray(gif ? "gif" : "jpeg")
                                        << QByteArray(gif ? "GIF8" : "\xFF\xD8\xFF");
    }
}

void TestPlatePictures::picture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, magic);
    const QString path = tarvel::data::dataPath(name);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // peek leaves the file position alone and compares only the leading signature bytes.
    QVERIFY2(file.peek(magic.size()) == magic, "the content is not what the extension says");
    file.close();

    QImageReader reader(path);
    // Makes the reader judge the format from the bytes rather than from the extension, so a
    // misnamed file is caught.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // 520 x 112 mm, within a pixel's rounding.
    QVERIFY(qAbs(image.width() * 112.0 / 520.0 - image.height()) <= 1.0);
    QVERIFY(image.width() >= 200);
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestPlatePictures)
#include "tst_platepictures.moc"

// Which file a picture is shown from on a screen of a given scale: the picture named by
// the program, or one of its companions drawn for screens of higher scale.

#include "data/companions.h"

#include <QSet>
#include <QTest>

using namespace tarvel::data;

// Each slot is table-driven: the _data slots build rows and the matching slot calls companionName,
// companionsOf, choosePicture or pictureChoices on them and compares strings and scales. No file
// on disk is touched, because a lambda answers whether a companion exists.
class TestCompanions : public QObject
{
    Q_OBJECT

private slots:
    void companionNames_data();
    void companionNames();
    void choice_data();
    void choice();
    void fallbackOrder_data();
    void fallbackOrder();
};

void TestCompanions::companionNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("twice");
    QTest::addColumn<QString>("thrice");

    QTest::newRow("JPEG, upper-case extension") << "\\IWS\\17.JPG"
                                                << "\\IWS\\17@2x.png"
                                                << "\\IWS\\17@3x.png";
    QTest::newRow("GIF in the data folder") << "\\nrf.gif"
                                            << "\\nrf@2x.png"
                                            << "\\nrf@3x.png";
    QTest::newRow("blanks in the name") << "\\FLAGI\\Сан Марино.JPG"
                                        << "\\FLAGI\\Сан Марино@2x.png"
                                        << "\\FLAGI\\Сан Марино@3x.png";
    // Only the last dot starts the extension, so the dot inside Кот-д.Ивуар stays in the base
    // name.
    QTest::newRow("last dot only") << "\\FLAGI\\Кот-д.Ивуар.jpg"
                                   << "\\FLAGI\\Кот-д.Ивуар@2x.png"
                                   << "\\FLAGI\\Кот-д.Ивуар@3x.png";
    // Names that are not pictures, here .tdb and .chm, get no companion. companionName returns an
    // empty string and companionsOf adds nothing for them.
    QTest::newRow("data file") << "\\index.tdb" << QString() << QString();
    QTest::newRow("help") << "\\spravka.chm" << QString() << QString();
    // The dot belongs to a folder and the last part has none, so there is no extension and no
    // companion.
    QTest::newRow("dot only in a folder name") << "\\FLAGI.JPG\\flag" << QString() << QString();
    QTest::newRow("empty name blanks a box") << QString() << QString() << QString();
}

void TestCompanions::companionNames()
{
    QFETCH(QString, name);
    QFETCH(QString, twice);
    QFETCH(QString, thrice);
    QCOMPARE(companionName(name, 2), twice);
    QCOMPARE(companionName(name, 3), thrice);
    // The \t1.tdb beside the picture contributes nothing. The list holds exactly the picture's two
    // companions, @2x first, or is empty when the picture has none.
    const QStringList all = companionsOf({name, QStringLiteral("\\t1.tdb")});
    const QStringList expected = twice.isEmpty() ? QStringList() : QStringList{twice, thrice};
    QCOMPARE(all, expected);
}

void TestCompanions::choice_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QStringList>("present"); // the companions there are
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");

    const QString one = QStringLiteral("\\UPZN\\9.jpg");
    const QString two = QStringLiteral("\\UPZN\\9@2x.png");
    const QString three = QStringLiteral("\\UPZN\\9@3x.png");
    const QStringList both{two, three};

    // With both companions present, a ratio up to 1 keeps the named picture at scale 1, above 1 up
    // to 2 takes @2x, and above 2 takes @3x. That also covers 4, since nothing larger exists. For
    // example, 1.25 rounds up to @2x, which is drawn shrunk.
    QTest::newRow("1") << 1.0 << both << one << 1;
    QTest::newRow("1.25: the next one up, shrunk") << 1.25 << both << two << 2;
    QTest::newRow("1.5") << 1.5 << both << two << 2;
    QTest::newRow("2") << 2.0 << both << two << 2;
    QTest::newRow("2.5") << 2.5 << both << three << 3;
    QTest::newRow("3") << 3.0 << both << three << 3;
    QTest::newRow("4: the largest there is") << 4.0 << both << three << 3;
    QTest::newRow("below 1") << 0.75 << both << one << 1;
    // A missing companion gives way to the other one, larger or smaller. With neither, the named
    // picture is shown at scale 1 even at ratio 3.
    QTest::newRow("1.5 without @2x") << 1.5 << QStringList{three} << three << 3;
    QTest::newRow("3 without @3x") << 3.0 << QStringList{two} << two << 2;
    QTest::newRow("2 without companions") << 2.0 << QStringList() << one << 1;
    QTest::newRow("3 without companions") << 3.0 << QStringList() << one << 1;
}

void TestCompanions::choice()
{
    QFETCH(qreal, ratio);
    QFETCH(QStringList, present);
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QString picture = QStringLiteral("\\UPZN\\9.jpg");
    QStringList asked;
    // The lambda stands in for a file check: it records each name asked about and answers from the
    // row's present list.
    const PictureChoice c = choosePicture(picture, ratio, [&](const QString &name) {
        asked << name;
        return present.contains(name);
    });
    QCOMPARE(c.name, file);
    QCOMPARE(c.scale, scale);
    // Only companions of this picture are looked for, and none on a screen of scale 1.
    for (const QString &name : asked)
        QVERIFY2(companionsOf({picture}).contains(name), qPrintable(name));
    if (ratio <= 1)
        QVERIFY(asked.isEmpty());
}

void TestCompanions::fallbackOrder_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("order"); // scales, best first

    // Order is the wanted companion first, then the larger one for ratios up to 2 or the smaller
    // one above 2, then the named picture last. Absent companions simply drop out; at ratio 1 only
    // the picture is listed.
    const QList<int> both{2, 3};
    QTest::newRow("1") << 1.0 << both << QList<int>{1};
    QTest::newRow("1.5: the next one up, then the larger, then the picture") << 1.5 << both << QList<int>{2, 3, 1};
    QTest::newRow("2") << 2.0 << both << QList<int>{2, 3, 1};
    QTest::newRow("2.5: @3x, then the next one down") << 2.5 << both << QList<int>{3, 2, 1};
    QTest::newRow("3") << 3.0 << both << QList<int>{3, 2, 1};
    QTest::newRow("4: the largest first") << 4.0 << both << QList<int>{3, 2, 1};
    QTest::newRow("3 without @3x") << 3.0 << QList<int>{2} << QList<int>{2, 1};
    QTest::newRow("1.5 without @2x") << 1.5 << QList<int>{3} << QList<int>{3, 1};
    QTest::newRow("2 without companions") << 2.0 << QList<int>() << QList<int>{1};
}

void TestCompanions::fallbackOrder()
{
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, order);
    const QString picture = QStringLiteral("\\FLAGI\\Австрия.JPG");
    // A name counts as present only if it equals the companion for one of the row's scales.
    const auto exists = [&](const QString &name) {
        for (int scale : present) {
            if (name == companionName(picture, scale))
                return true;
        }
        return false;
    };
    const QList<PictureChoice> choices = pictureChoices(picture, ratio, exists);
    QList<int> scales;
    for (const PictureChoice &c : choices) {
        scales << c.scale;
        // Each choice's name must agree with its scale: scale 1 is the picture itself, any other
        // scale its companion of that scale.
        QCOMPARE(c.name, c.scale == 1 ? picture : companionName(picture, c.scale));
    }
    QCOMPARE(scales, order);
    // The first is the one chosen.
    const PictureChoice chosen = choosePicture(picture, ratio, exists);
    QCOMPARE(chosen.name, choices.first().name);
    QCOMPARE(chosen.scale, choices.first().scale);
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestCompanions)
#include "tst_companions.moc"

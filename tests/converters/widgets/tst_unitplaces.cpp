// Where the unit converter windows put their boxes: every unit has a place of its own on
// the grid, above the convert button.
#include "converters/units.h"
#include "converters/widgets/unitplaces.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace tarvel::converters;

Q_DECLARE_METATYPE(const UnitFamily *)

class TestUnitPlaces : public QObject
{
    Q_OBJECT

private slots:
    void layoutIsConsistent_data();
    void layoutIsConsistent();
    void rowColours();
    void areaBoxesStandAlphabetically();
};

void TestUnitPlaces::layoutIsConsistent_data()
{
    QTest::addColumn<const UnitFamily *>("family");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("formName");

    QTest::newRow("length") << &lengthUnits() << 15 << "Form4";
    QTest::newRow("area") << &areaUnits() << 13 << "Form5";
    QTest::newRow("volume") << &volumeUnits() << 19 << "Form6";
    QTest::newRow("weight") << &weightUnits() << 16 << "Form7";
}

// Every unit needs a box of its own on the grid, above the convert button, with a
// caption that can be told apart from the others and a factor that can divide.
void TestUnitPlaces::layoutIsConsistent()
{
    QFETCH(const UnitFamily *, family);
    QFETCH(int, units);
    QFETCH(QString, formName);

    QCOMPARE(QString::fromUtf16(family->formName), formName);
    QCOMPARE(family->units.size(), units);
    QSet<QString> captions;
    QSet<QPair<int, int>> places;
    const UnitFamily &layout = *family;
    for (qsizetype i = 0; i < family->units.size(); ++i) {
        const Unit &u = family->units[i];
        const Unit &at = u;
        const QString caption = QString::fromUtf16(u.caption);
        QVERIFY2(!captions.contains(caption), qPrintable(caption));
        captions.insert(caption);
        const QPair<int, int> place(int(at.column), at.topTwips);
        QVERIFY2(!places.contains(place), qPrintable(caption));
        places.insert(place);
        QVERIFY(at.topTwips >= firstRowTopTwips);
        QCOMPARE((at.topTwips - firstRowTopTwips) % rowStepTwips, 0);
        QVERIFY2(at.topTwips + 375 <= layout.buttonTopTwips, qPrintable(caption));
        QVERIFY(u.factor > 0 && std::isfinite(u.factor));
    }
    QVERIFY(layout.buttonTopTwips + 495 <= layout.heightTwips);
}

void TestUnitPlaces::rowColours()
{
    for (int top : {1560, 2280, 3000, 3720, 4440})
        QVERIFY2(isGreyRow(top), qPrintable(QString::number(top)));
    for (int top : {1920, 2640, 3360, 4080, 4800})
        QVERIFY2(!isGreyRow(top), qPrintable(QString::number(top)));
}

// The area window lists its boxes by caption, down the left column and then down the
// right one, although the unit numbers follow another order; a box put in the wrong
// place breaks the sequence. Plain code-point order is alphabetical for these captions.
void TestUnitPlaces::areaBoxesStandAlphabetically()
{
    struct Box
    {
        QString caption;
        Column column;
        int topTwips;
    };
    QList<Box> onScreen;
    for (qsizetype i = 0; i < areaUnits().units.size(); ++i)
        onScreen.append({QString::fromUtf16(areaUnits().units[i].caption), areaUnits().units[i].column,
                         areaUnits().units[i].topTwips});
    std::sort(onScreen.begin(), onScreen.end(), [](const Box &a, const Box &b) {
        return std::pair(a.column == Column::Right, a.topTwips) < std::pair(b.column == Column::Right, b.topTwips);
    });
    QStringList captions;
    for (const Box &b : onScreen)
        captions << b.caption;
    QStringList sorted = captions;
    sorted.sort();
    QCOMPARE(captions, sorted);
    // Seven boxes fill the left column from the first row; the right column holds the rest.
    QCOMPARE(onScreen[6].column, Column::Left);
    QCOMPARE(onScreen[6].topTwips, firstRowTopTwips + 6 * rowStepTwips);
    QCOMPARE(onScreen[7].column, Column::Right);
    QCOMPARE(onScreen[7].topTwips, firstRowTopTwips);
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestUnitPlaces)
#include "tst_unitplaces.moc"

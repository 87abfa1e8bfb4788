/*
 * Checks the wind chill table as stored: ten wind rows by thirteen temperature readings from 10
 * down to -50 in steps of 5. It also checks that the calm row repeats the readings, and that
 * sampled cells hold their figures as text with a decimal comma. Other checks cover the two orders
 * the figures must keep and the colour band a reading falls in. value turns a stored figure into a
 * double, so the order checks compare numbers rather than text.
 */
#include "charts/windchill.h"

#include <QTest>

using namespace tarvel::charts;

class TestWindChill : public QObject
{
    Q_OBJECT
private slots:
    void shape();
    void figures_data();
    void figures();
    void colderInStrongerWind();
    void bands_data();
    void bands();
};

namespace {

double value(const char16_t *text)
{
    QString s = QString::fromUtf16(text);
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    // A figure that still does not parse stops the whole run, instead of comparing a zero.
    if (!ok)
        qFatal("not a figure: %s", qPrintable(s));
    return v;
}

} // namespace

void TestWindChill::shape()
{
    QCOMPARE(chillRows().size(), std::size_t(10));
    const auto readings = chillReadings();
    // Column c holds the reading 10 - 5c; for example, column 5 is -15 and column 12 is -50.
    QCOMPARE(std::vector<int>(readings.begin(), readings.end()),
             (std::vector<int>{10, 5, 0, -5, -10, -15, -20, -25, -30, -35, -40, -45, -50}));
    QStringList labels;
    for (const ChillRow &r : chillRows())
        labels << QString::fromUtf16(r.wind);
    QCOMPARE(labels, (QStringList{"штиль", "2-3", "4-5", "6-7", "8-9", "10", "11-12", "13-14", "15-16", "17-18"}));
    // In calm air the felt temperature is the reading.
    for (std::size_t c = 0; c < readings.size(); ++c)
        QCOMPARE(value(chillRows()[0].values[c]), double(readings[c]));
}

void TestWindChill::figures_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("figure");

    // Row 1 is the "2-3" wind and column 5 the -15 reading, so this cell is stored as "-17,5".
    QTest::newRow("2-3 at -15") << 1 << 5 << "-17,5";
    QTest::newRow("6-7 at -10") << 3 << 4 << "-25,5";
    QTest::newRow("8-9 at 10") << 4 << 0 << "0";
    QTest::newRow("8-9 at -50") << 4 << 12 << "-85,5";
    QTest::newRow("10 at 5") << 5 << 1 << "-7,5";
    QTest::newRow("10 at -35") << 5 << 9 << "-66,5";
    QTest::newRow("11-12 at -40") << 6 << 10 << "-75,5";
    QTest::newRow("13-14 at -35") << 7 << 9 << "-70,5";
    QTest::newRow("15-16 at -20") << 8 << 6 << "-50,5";
    QTest::newRow("17-18 at 10") << 9 << 0 << "-3,5";
    QTest::newRow("17-18 at -45") << 9 << 11 << "-90,5";
    // A whole figure such as "-99" has no comma, and value parses it unchanged.
    QTest::newRow("17-18 at -50") << 9 << 12 << "-99";
}

void TestWindChill::figures()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, figure);
    QCOMPARE(QString::fromUtf16(chillRows()[row].values[column]), figure);
}

void TestWindChill::colderInStrongerWind()
{
    // A slip in one figure would break the chart's two orders: colder to the right,
    // colder further down.
    const auto rows = chillRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Thirteen columns, one per reading. Across a row every figure must be strictly colder;
        // down a column it may stay equal.
        for (int c = 0; c < 13; ++c) {
            if (c > 0)
                QVERIFY2(value(rows[r].values[c]) < value(rows[r].values[c - 1]),
                         qPrintable(QString("%1,%2").arg(r).arg(c)));
            if (r > 0)
                QVERIFY2(value(rows[r].values[c]) <= value(rows[r - 1].values[c]),
                         qPrintable(QString("%1,%2").arg(r).arg(c)));
        }
    }
}

void TestWindChill::bands_data()
{
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("band");
    // The checked points are 10 and -5 green, -10 and -25 yellow, and -30 and -50 red; readings
    // between these pairs are not checked.
    QTest::newRow("10") << 10 << int(ChillBand::Green);
    QTest::newRow("-5") << -5 << int(ChillBand::Green);
    QTest::newRow("-10") << -10 << int(ChillBand::Yellow);
    QTest::newRow("-25") << -25 << int(ChillBand::Yellow);
    QTest::newRow("-30") << -30 << int(ChillBand::Red);
    QTest::newRow("-50") << -50 << int(ChillBand::Red);
}

void TestWindChill::bands()
{
    QFETCH(int, reading);
    QFETCH(int, band);
    QCOMPARE(int(chillBand(reading)), band);
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestWindChill)
#include "tst_windchill.moc"

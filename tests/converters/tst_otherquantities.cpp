// The six fixed pairs of the other-quantities converter.

#include "base/numbers.h"
#include "converters/otherquantities.h"

#include <QLocale>
#include <QTest>

using namespace tarvel;
using namespace tarvel::shell;
using namespace tarvel::converters;

namespace {

// The cases are written as the window numbers its arrow buttons: Command(2r - 1), the
// left arrow of row r, converts into the left unit, Command(2r) into the right one; a
// number outside 1..12 reaches a row outside the table.
OtherConversion convertOther(int button, QStringView typed)
{
    // Odd buttons convert into the left unit, so button 7 means ToLeft.
    const Direction direction = button % 2 == 1 ? Direction::ToLeft : Direction::ToRight;
    // (button + 1) / 2 turns a button into its row: buttons 1 and 2 give row 1, and 11 and 12 give
    // row 6. Button 0 gives row 0 and button 13 gives row 7, both outside the table. The call is
    // qualified because this helper shares the name of the converter function.
    return converters::convertOther(quantityPair((button + 1) / 2), direction, typed);
}

} // namespace

// Each row in these tests picks a button number, and the helper above turns it into a pair and a
// direction.
class TestOtherQuantities : public QObject
{
    Q_OBJECT

private slots:
    // Expected results are written as numberText shows them in this locale, with a decimal comma,
    // such as "4,19".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void conversions_data();
    void conversions();
    void everyButtonNamesItsUnits_data();
    void everyButtonNamesItsUnits();
    void bothFormulasOfAPairAgree_data();
    void bothFormulasOfAPairAgree();
    void beyondDoubleRange();
    void rowsAndButtonsOutsideTheTable();
};

// For every pair except temperature, a zero, empty or unreadable input converts 1 instead and sets
// resetToOne. For example, button 8 with "0" gives 9,807, the pascals in 1 mm of water.
// Temperatures take zero as zero degrees, so an empty Celsius field gives 32. Both a decimal comma
// and a decimal point are read: 2.5 × 4.19 = 10.475. For the last row, (-0.4 - 32) × 5/9 = -18.
void TestOtherQuantities::conversions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("resetToOne");

    QTest::newRow("кал-дж") << 1 << "1"
                            << "4,19" << false;
    QTest::newRow("дж-кал") << 2 << "1"
                            << "0,238663484486873" << false;
    QTest::newRow("квт-лс") << 3 << "1"
                            << "1,35962115516133" << false;
    QTest::newRow("лс-квт") << 4 << "1"
                            << "0,735499" << false;
    // The speed constants are independent: 36 km/h is 10.008 m/s, 10 m/s is 36 km/h.
    QTest::newRow("км/ч-м/с") << 6 << "36"
                              << "10,008" << false;
    QTest::newRow("м/с-км/ч") << 5 << "10"
                              << "36" << false;
    QTest::newRow("па-мм вод") << 7 << "9.807"
                               << "1" << false;
    QTest::newRow("мм рт-па") << 10 << "760"
                              << "101324,72" << false;
    QTest::newRow("па-мм рт") << 9 << "133.322"
                              << "1" << false;
    QTest::newRow("zero converts one") << 8 << "0"
                                       << "9,807" << true;
    QTest::newRow("empty converts one") << 2 << ""
                                        << "0,238663484486873" << true;
    QTest::newRow("letters convert one") << 6 << "abc"
                                         << "0,278" << true;
    QTest::newRow("212F") << 12 << "212"
                          << "100" << false;
    QTest::newRow("-40F") << 12 << "-40"
                          << "-40" << false;
    QTest::newRow("100C") << 11 << "100"
                          << "212" << false;
    // Temperatures take a typed (or missing) zero as zero degrees.
    QTest::newRow("empty C") << 11 << ""
                             << "32" << false;
    QTest::newRow("0F") << 12 << "0"
                        << "-17,7777777777778" << false;
    QTest::newRow("decimal comma") << 1 << "2,5"
                                   << "10,475" << false;
    QTest::newRow("decimal point") << 1 << "2.5"
                                   << "10,475" << false;
    QTest::newRow("temperature with comma") << 12 << "-0,4"
                                            << "-18" << false;
}

// The result is compared through numberText, so the expectation is the displayed text at the
// precision that function prints, for example 0,238663484486873.
void TestOtherQuantities::conversions()
{
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, resetToOne);

    const OtherConversion c = convertOther(button, typed);
    QCOMPARE(numberText(c.result), expected);
    QCOMPARE(c.resetToOne, resetToOne);
}

// The two buttons of a row carry the same two captions, swapped. Captions are compared exactly,
// including the leading space of " Л. С.".
void TestOtherQuantities::everyButtonNamesItsUnits_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");

    QTest::newRow("1") << 1 << "Кал"
                       << "Дж";
    QTest::newRow("2") << 2 << "Дж"
                       << "Кал";
    QTest::newRow("3") << 3 << "кВт"
                       << " Л. С.";
    QTest::newRow("4") << 4 << " Л. С."
                       << "кВт";
    QTest::newRow("5") << 5 << "м/с"
                       << "км/ч";
    QTest::newRow("6") << 6 << "км/ч"
                       << "м/с";
    QTest::newRow("7") << 7 << "Па"
                       << "мм вод. ст.";
    QTest::newRow("8") << 8 << "мм вод. ст."
                       << "Па";
    QTest::newRow("9") << 9 << "Па"
                       << "мм рт. ст.";
    QTest::newRow("10") << 10 << "мм рт. ст."
                        << "Па";
    QTest::newRow("11") << 11 << "Градусы С"
                        << "Градусы F";
    QTest::newRow("12") << 12 << "Градусы F"
                        << "Градусы С";
}

void TestOtherQuantities::everyButtonNamesItsUnits()
{
    QFETCH(int, button);
    QFETCH(QString, source);
    QFETCH(QString, target);

    // Any valid number does here, because the captions do not depend on the value.
    const OtherConversion c = convertOther(button, u"1");
    QCOMPARE(c.source, source);
    QCOMPARE(c.target, target);
}

// The speed pair goes there and back as 3.6 × 0.278 = 1.0008, not 1, because its two constants are
// set independently.
void TestOtherQuantities::bothFormulasOfAPairAgree_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("roundTrip"); // what there and back makes of 1
    QTest::newRow("energy") << 1 << 1.0;
    QTest::newRow("power") << 2 << 1.0;
    QTest::newRow("speed: 3.6 and 0.278") << 3 << 3.6 * 0.278;
    QTest::newRow("water column") << 4 << 1.0;
    QTest::newRow("mercury column") << 5 << 1.0;
    QTest::newRow("temperature") << 6 << 1.0;
}

// A pair's two formulas undo each other (the speed pair as its constants make it): a
// formula moved to another pair, or a constant changed on one side only, shows here.
void TestOtherQuantities::bothFormulasOfAPairAgree()
{
    QFETCH(int, row);
    QFETCH(double, roundTrip);
    const QuantityPair &pair = quantityPair(row);
    // Both formulas are checked first, so an unset formula fails the test before the loop calls
    // it.
    QVERIFY(pair.toLeft && pair.toRight);
    for (double x : {-40.0, 1.0, 7.5, 1000.0}) {
        // The tolerance is relative, 1e-9 × |x|, plus a small absolute term. The x values include
        // -40, the point where the Celsius and Fahrenheit scales meet. QVERIFY2 prints the failing
        // x.
        QVERIFY2(qAbs(pair.toLeft(pair.toRight(x)) - x * roundTrip) < 1e-9 * qAbs(x) + 1e-12,
                 qPrintable(QString::number(x)));
        QVERIFY2(qAbs(pair.toRight(pair.toLeft(x)) - x * roundTrip) < 1e-9 * qAbs(x) + 1e-12,
                 qPrintable(QString::number(x)));
    }
    // Left to right is the conversion the right arrow of the row makes.
    QCOMPARE(pair.toRight(7.5), convertOther(2 * row, u"7.5").result);
}

void TestOtherQuantities::beyondDoubleRange()
{
    // Button 10 multiplies by about 133.322, so 1e307 mmHg exceeds the largest double and must
    // show overflowText. A typed value already beyond double range, here on the Celsius button,
    // must show the same text.
    QCOMPARE(numberText(convertOther(10, u"1e307").result), overflowText());
    QCOMPARE(numberText(convertOther(11, u"-1e400").result), overflowText());
}

// Rows 0, -1 and one past the count give a pair with an empty left caption. Buttons 0 and 2 ×
// count + 1 reach rows 0 and count + 1 through the helper. Their result must show overflowText,
// and neither unit name may be set.
void TestOtherQuantities::rowsAndButtonsOutsideTheTable()
{
    for (int row : {0, quantityPairCount + 1, -1})
        QVERIFY(QStringView(quantityPair(row).leftCaption).isEmpty());
    for (int button : {0, 2 * quantityPairCount + 1}) {
        const OtherConversion c = convertOther(button, u"1");
        QCOMPARE(numberText(c.result), overflowText());
        QVERIFY(c.source.isEmpty() && c.target.isEmpty());
    }
}

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(TestOtherQuantities)
#include "tst_otherquantities.moc"

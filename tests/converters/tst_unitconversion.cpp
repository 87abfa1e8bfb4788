// Unit tables, the conversion arithmetic and the two-unit selection of the converters.

#include "base/numbers.h"
#include "converters/selection.h"
#include "converters/units.h"

#include <QLocale>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace tarvel;
using namespace tarvel::shell;
using namespace tarvel::converters;

// Checks the converters' logic without windows: readAmount parsing typed text, convert applying
// two unit factors, numberText formatting the result, and UnitSelection tracking which two ticked
// boxes are the source and target units. Table rows name units by their exact captions. unitNumber
// turns a caption into a 1-based position, and convertTyped chains reading, converting and
// formatting for one typed amount. initTestCase sets a Russian default locale before any test
// runs, and every expected text is written with its decimal comma. The metatype declaration lets a
// const UnitFamily pointer be carried in a QTest data column.
Q_DECLARE_METATYPE(const UnitFamily *)

namespace {

// Returns the 1-based position of the first unit whose caption equals caption exactly, or 0 when
// none matches. The 0 lets knownConversions name a mistyped caption instead of indexing out of
// range.
int unitNumber(const UnitFamily &family, const QString &caption)
{
    // Captions are stored as UTF-16 data, so each one is turned into a QString before the exact,
    // case-sensitive comparison.
    for (int i = 0; i < family.units.size(); ++i)
        if (QString::fromUtf16(family.units[i].caption) == caption)
            return i + 1;
    return 0;
}

// Takes 1-based unit numbers as unitNumber returns them, so callers must pass numbers from a
// successful lookup. Only the value of the Amount is used, which means text that readAmount resets
// to one converts as 1.
QString convertTyped(const UnitFamily &family, int from, int to, const QString &typed)
{
    const Amount a = readAmount(typed);
    // convert multiplies the amount by the source factor and then divides by the target factor.
    // For example, 1 Верста to Сажень gives 1 × factor(Верста) ÷ factor(Сажень) = 500, so that row
    // fixes the ratio of the two factors.
    return numberText(convert(a.value, family.units[from - 1].factor, family.units[to - 1].factor));
}

} // namespace

class TestUnitConversion : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the decimal comma in expected texts such as 1,609
    // applies to every row.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void knownConversions_data();
    void knownConversions();
    void amountReading_data();
    void amountReading();
    void multipliesBeforeDividing();
    void hugeAmountsDoNotBreakTheConversion();

    void selectionScenarios_data();
    void selectionScenarios();
    void boxesGreyOutOnlyWhenTwoAreChosen();
};

// Each row gives a unit family, the exact captions of the source and target units, the typed
// amount and the text numberText must produce. Captions must match the table character for
// character, including qualifiers such as межд. and the English names in brackets. Fractional
// results are compared with all the digits printed, so changing any stored factor changes these
// strings.
void TestUnitConversion::knownConversions_data()
{
    // The row stores the address of the table that lengthUnits and its siblings return by
    // reference, which is why the pointer metatype is declared above.
    QTest::addColumn<const UnitFamily *>("family");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    const UnitFamily *len = &lengthUnits();
    QTest::newRow("верста-сажень") << len << "Верста"
                                   << "Сажень"
                                   << "1"
                                   << "500";
    QTest::newRow("аршин-вершок") << len << "Аршин"
                                  << "Вершок"
                                  << "1"
                                  << "16";
    QTest::newRow("сажень-аршин") << len << "Сажень"
                                  << "Аршин"
                                  << "1"
                                  << "3";
    QTest::newRow("фут-дюйм") << len << "Фут foot (ft)"
                              << "Дюйм inch (in)"
                              << "1"
                              << "12";
    QTest::newRow("ярд-фут") << len << "Ярд yard (yd)"
                             << "Фут foot (ft)"
                             << "1"
                             << "3";
    QTest::newRow("морская миля-кабельтов") << len << "Морская миля mile (ml) межд."
                                            << "Кабельтов (межд.)"
                                            << "1"
                                            << "10";
    QTest::newRow("миля-километр") << len << "Миля mile (ml)"
                                   << "Километр"
                                   << "1"
                                   << "1,609";
    // This is not a rounded 0,6215: the quotient 1 ÷ 1,609 is printed with 15 significant digits.
    QTest::newRow("километр-миля") << len << "Километр"
                                   << "Миля mile (ml)"
                                   << "1"
                                   << "0,621504039776259";
    QTest::newRow("2 лье-километр") << len << "Лье (Франция)"
                                    << "Километр"
                                    << "2"
                                    << "8,88";
    // Very small results switch to exponent form, with a capital E, a signed exponent of at least
    // two digits, and still the decimal comma.
    QTest::newRow("миллиметр-верста") << len << "Миллиметр"
                                      << "Верста"
                                      << "1"
                                      << "9,37382827146607E-07";
    // A negative amount keeps its sign through the conversion, because readAmount does not reset
    // negatives to one.
    QTest::newRow("-3 метра-сантиметр") << len << "Метр"
                                        << "Сантиметр"
                                        << "-3"
                                        << "-300";

    const UnitFamily *area = &areaUnits();
    QTest::newRow("гектар-ар") << area << "Гектар"
                               << "Ар"
                               << "1"
                               << "100";
    QTest::newRow("кв км-гектар") << area << "Кв. километр"
                                  << "Гектар"
                                  << "1"
                                  << "100";
    QTest::newRow("тауншип-кв миля") << area << "Тауншип township"
                                     << "Кв. миля square mile (ml2)"
                                     << "1"
                                     << "36";
    // Rows like this pin the full quotient of two stored factors, so the expected text is
    // 639,980232270818 rather than 640.
    QTest::newRow("кв миля-акр") << area << "Кв. миля square mile (ml2)"
                                 << "Акр"
                                 << "1"
                                 << "639,980232270818";
    QTest::newRow("руд-акр") << area << "Руд"
                             << "Акр"
                             << "1"
                             << "0,250061774153694";
    QTest::newRow("цин-гектар") << area << "Цин (Китай) 100 му"
                                << "Гектар"
                                << "1"
                                << "6,67";
    // This row and the next check one factor against two targets. 10925,4 square metres and
    // 1,09254 hectares differ by the factor of 10000 between Кв. метр and Гектар.
    QTest::newRow("десятина-кв метр") << area << "Десятина"
                                      << "Кв. метр"
                                      << "1"
                                      << "10925,4";
    QTest::newRow("десятина-гектар") << area << "Десятина"
                                     << "Гектар"
                                     << "1"
                                     << "1,09254";

    const UnitFamily *vol = &volumeUnits();
    QTest::newRow("куб метр-литр") << vol << "Куб. метр"
                                   << "Литр (куб. дециметр)"
                                   << "1"
                                   << "1000";
    // Results below one print with a leading zero and no trailing zeros.
    QTest::newRow("куб см-литр") << vol << "Куб. сантиметр (мл)"
                                 << "Литр (куб. дециметр)"
                                 << "1"
                                 << "0,001";
    QTest::newRow("штоф-чарка") << vol << "Штоф"
                                << "Чарка"
                                << "1"
                                << "10";
    QTest::newRow("кварта-пинта") << vol << "Кварта жид. (США) quarts"
                                  << "Пинта жидкостная (США) pints"
                                  << "1"
                                  << "2";
    QTest::newRow("галлон-кварта") << vol << "Галлон жид. (США) и стар. (Великобр.) gallons"
                                   << "Кварта жид. (США) quarts"
                                   << "1"
                                   << "3,99936601859679";
    QTest::newRow("литр-куб дюйм") << vol << "Литр (куб. дециметр)"
                                   << "Кубический дюйм"
                                   << "1"
                                   << "61,012812690665";
    QTest::newRow("баррель-литр") << vol << "Баррель нефтяной (США)"
                                  << "Литр (куб. дециметр)"
                                  << "1"
                                  << "159";

    const UnitFamily *w = &weightUnits();
    QTest::newRow("берковец-пуд") << w << "Берковец"
                                  << "Пуд"
                                  << "1"
                                  << "10";
    QTest::newRow("пуд-килограмм") << w << "Пуд"
                                   << "Килограмм"
                                   << "1"
                                   << "16,38";
    QTest::newRow("фунт-унция") << w << "Фунт торговый pound (lb)"
                                << "Унция ounce (oz)"
                                << "1"
                                << "16";
    QTest::newRow("короткая тонна-фунт") << w << "Тонна (короткая) ton (sh.tn)"
                                         << "Фунт торговый pound (lb)"
                                         << "1"
                                         << "2000";
    QTest::newRow("короткий центнер-фунт") << w << "Центнер (короткий) hundredweight (short)"
                                           << "Фунт торговый pound (lb)"
                                           << "1"
                                           << "100";
    QTest::newRow("тройский фунт-унция") << w << "Фунт тройский или аптекарский pound (lb)"
                                         << "Унция тройская или аптекарская ounce (oz)"
                                         << "1"
                                         << "12";
    // A repeating decimal is cut to 15 significant digits: 97,7272727272727.
    QTest::newRow("золотник-доля") << w << "Золотник"
                                   << "Доля"
                                   << "1"
                                   << "97,7272727272727";
    QTest::newRow("стон-фунт") << w << "Стон stone"
                               << "Фунт торговый pound (lb)"
                               << "1"
                               << "13,9991181657848";
    QTest::newRow("доля-грамм") << w << "Доля"
                                << "Грамм"
                                << "1"
                                << "0,044";
}

// Looks both captions up first and fails with the missing caption as the message, so a renamed
// table entry shows up as a failed lookup rather than a wrong number. Only then does it convert
// the typed text and compare the formatted string.
void TestUnitConversion::knownConversions()
{
    QFETCH(const UnitFamily *, family);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    const int f = unitNumber(*family, from);
    const int t = unitNumber(*family, to);
    QVERIFY2(f != 0, qPrintable(from));
    QVERIFY2(t != 0, qPrintable(to));
    QCOMPARE(convertTyped(*family, f, t, typed), expected);
}

// value is what readAmount reads, and resetToOne marks input it replaces by one. Zero in any
// spelling shown, empty or blank text, letters and a lone comma all give 1 with the flag set, so
// convertTyped converts such input as one unit. Comma and point are both accepted as the decimal
// separator. Reading stops at a second separator of either kind and at trailing letters, but
// blanks between digits are skipped, as in 1 500.
void TestUnitConversion::amountReading_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("resetToOne");

    QTest::newRow("letters") << "abc" << 1.0 << true;
    QTest::newRow("empty") << "" << 1.0 << true;
    QTest::newRow("zero") << "0" << 1.0 << true;
    QTest::newRow("zero point zero") << "0.0" << 1.0 << true;
    QTest::newRow("blanks only") << "   " << 1.0 << true;
    QTest::newRow("decimal comma") << "1,5" << 1.5 << false;
    QTest::newRow("decimal point") << "1.5" << 1.5 << false;
    QTest::newRow("negative with comma") << "-0,25" << -0.25 << false;
    QTest::newRow("leading comma") << ",5" << 0.5 << false;
    // The point after the comma ends the number; it is not taken as a thousands separator, so the
    // result is 1.2.
    QTest::newRow("second separator ends") << "1,2.3" << 1.2 << false;
    QTest::newRow("comma after point ends") << "1.2,3" << 1.2 << false;
    QTest::newRow("zero with comma") << "0,0" << 1.0 << true;
    QTest::newRow("lone comma") << "," << 1.0 << true;
    // An exponent still applies after a decimal comma: 2,5e2 is 2.5 × 100 = 250.
    QTest::newRow("comma and exponent") << "2,5e2" << 250.0 << false;
    QTest::newRow("negative") << "-3" << -3.0 << false;
    QTest::newRow("blanks inside") << "1 500" << 1500.0 << false;
    QTest::newRow("trailing letters") << "12abc" << 12.0 << false;
}

void TestUnitConversion::amountReading()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(bool, resetToOne);

    const Amount a = readAmount(typed);
    // QCOMPARE on doubles compares fuzzily, so this checks the parsed value without pinning its
    // last bit.
    QCOMPARE(a.value, value);
    QCOMPARE(a.resetToOne, resetToOne);
}

void TestUnitConversion::multipliesBeforeDividing()
{
    // 3 × 0.1 ÷ 0.3 is 1.0000000000000002 when multiplied first and exactly 1 when
    // divided first; the multiplication comes first.
    QCOMPARE(convert(3, 0.1, 0.3), (3 * 0.1) / 0.3);
    // Because QCOMPARE on doubles tolerates differences in the last digits, this exact inequality
    // is the check that actually tells the two orders of operation apart.
    QVERIFY(convert(3, 0.1, 0.3) != 3 * (0.1 / 0.3));
}

// Each case must come back as the overflowText string rather than an infinity or an exception. The
// last comparison shows that an in-range product still prints normally.
void TestUnitConversion::hugeAmountsDoNotBreakTheConversion()
{
    const UnitFamily &len = lengthUnits();
    const int versta = unitNumber(len, "Верста");
    const int mm = unitNumber(len, "Миллиметр");
    // The product leaves the range of a double; the result is shown, not thrown.
    QCOMPARE(convertTyped(len, versta, mm, "1e308"), overflowText());
    // 1e400 lies beyond the double range before any factor is applied, and the test expects the
    // same text as for an overflowing product.
    QCOMPARE(convertTyped(len, versta, mm, "1e400"), overflowText());
    // Negative overflow gives the same text as positive overflow, with no sign.
    QCOMPARE(convertTyped(len, mm, versta, "-1e400"), overflowText());
    // The product overflows first even though the quotient would fit.
    QCOMPARE(convertTyped(len, unitNumber(len, "Километр"), versta, "1e306"), overflowText());
    // The expected text is 1e300 times the one-millimetre result 9,37382827146607E-07 from
    // knownConversions, with its three-digit exponent printed in full.
    QCOMPARE(convertTyped(len, mm, versta, "1e300"), QString("9,37382827146607E+293"));
}

// Each row: the boxes clicked in order (positive: ticked, negative: unticked) and the
// units chosen afterwards.
void TestUnitConversion::selectionScenarios_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    // Boxes are numbered from 1, and 0 means that slot holds no unit.
    QTest::newRow("nothing") << QList<int>{} << 0 << 0;
    QTest::newRow("first tick") << QList<int>{3} << 3 << 0;
    QTest::newRow("two ticks") << QList<int>{3, 7} << 3 << 7;
    QTest::newRow("untick only unit") << QList<int>{3, -3} << 0 << 0;
    QTest::newRow("untick second") << QList<int>{3, 7, -7} << 3 << 0;
    // Unticking the first unit empties only the first slot. The next tick fills that empty slot,
    // as the following row shows.
    QTest::newRow("untick first keeps second") << QList<int>{3, 7, -3} << 0 << 7;
    QTest::newRow("new first after untick") << QList<int>{3, 7, -3, 5} << 5 << 7;
    QTest::newRow("untick the remaining second") << QList<int>{3, 7, -3, -7} << 0 << 0;
    // An emptied second slot is refilled by the next tick while the first unit stays.
    QTest::newRow("retick second") << QList<int>{3, 7, -7, 9} << 3 << 9;
    // With both slots filled, a further tick leaves the selection unchanged.
    QTest::newRow("stray tick changes nothing") << QList<int>{3, 7, 9} << 3 << 7;
    // Unticking the stray box clears the second unit although its box stays ticked.
    QTest::newRow("stray untick clears second") << QList<int>{3, 7, 9, -9} << 3 << 0;
    QTest::newRow("tick after stray untick") << QList<int>{3, 7, 9, -9, 11} << 3 << 11;
    // After the only unit is unticked both slots are empty, so the next tick becomes the first
    // unit again rather than the second.
    QTest::newRow("first then untick then tick") << QList<int>{4, -4, 6} << 6 << 0;
}

void TestUnitConversion::selectionScenarios()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, first);
    QFETCH(int, second);

    UnitSelection sel;
    // The absolute value is the box number, and the sign gives the box's new ticked state passed
    // to click.
    for (int c : clicks)
        sel.click(std::abs(c), c > 0);
    QCOMPARE(sel.first(), first);
    QCOMPARE(sel.second(), second);
}

// boxEnabled is given whether a box is ticked. Unticked boxes are disabled only while both slots
// are filled, and reset empties both slots.
void TestUnitConversion::boxesGreyOutOnlyWhenTwoAreChosen()
{
    UnitSelection sel;
    QVERIFY(sel.boxEnabled(false));
    sel.click(1, true);
    QVERIFY(sel.boxEnabled(false));
    sel.click(2, true);
    QVERIFY(!sel.boxEnabled(false));
    // A ticked box stays enabled even with two units chosen, so it can still be unticked.
    QVERIFY(sel.boxEnabled(true));
    sel.click(1, false);
    QVERIFY(sel.boxEnabled(false));
    sel.reset();
    QCOMPARE(sel.first(), 0);
    QCOMPARE(sel.second(), 0);
}

#include "testmain.h"
TARVEL_TEST_GUILESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"

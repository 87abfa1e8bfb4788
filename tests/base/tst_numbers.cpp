#include "base/numbers.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>

using namespace tarvel;
using namespace tarvel::shell;

namespace {

// Within half a unit in the 15th digit, plus the rounding of the binary value read.
bool sameToTheDigitsShown(double read, double value)
{
    const double ulp =
        value == 0 ? 0 : std::max(std::ldexp(1.0, std::ilogb(value) - 52), std::numeric_limits<double>::denorm_min());
    return std::fabs(read - value) <= std::fabs(value) * 5e-15 + 2 * ulp;
}

} // namespace

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("plain") << "460" << 460.0;
        QTest::newRow("leading blank") << " 12" << 12.0;
        QTest::newRow("blank inside") << "1 500" << 1500.0;
        QTest::newRow("tabs and line feeds") << "\t1\n2\r\n3" << 123.0;
        QTest::newRow("stops at letter") << "12abc" << 12.0;
        QTest::newRow("comma ends") << "1,5" << 1.0;
        QTest::newRow("point") << "1.5" << 1.5;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("minus") << "-3" << -3.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("blank after sign") << "- 5" << -5.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("two signs") << "+-1" << 0.0;
        QTest::newRow("exponent e") << "1.5e3" << 1500.0;
        QTest::newRow("exponent E signed") << "25E-1" << 2.5;
        QTest::newRow("exponent D") << "2D2" << 200.0;
        QTest::newRow("exponent d plus") << "2d+1" << 20.0;
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        QTest::newRow("exponent sign without digits") << "7e+x" << 7.0;
        QTest::newRow("exponent with blank") << "1 e 2" << 100.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("hex lower") << "&hff" << 255.0;
        QTest::newRow("hex stops") << "&H1G" << 1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("octal stops at 8") << "&O78" << 7.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;
        QTest::newRow("ampersand other") << "&X1" << 0.0;
        QTest::newRow("zeros") << "000000" << 0.0;
        QTest::newRow("cyrillic") << "Москва" << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(tarvel::shell::leadingNumber(text), expected);
    }

    // An amount reads as a leading number, with one difference: "," stands for the
    // decimal point as well as ".".
    void amountNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("comma") << "1,5" << 1.5;
        QTest::newRow("point") << "1.5" << 1.5;
        QTest::newRow("negative comma") << "-0,25" << -0.25;
        QTest::newRow("leading comma") << ",5" << 0.5;
        QTest::newRow("lone comma") << "," << 0.0;
        QTest::newRow("comma then point ends") << "1,2.3" << 1.2;
        QTest::newRow("point then comma ends") << "1.2,3" << 1.2;
        QTest::newRow("two commas end") << "1,2,3" << 1.2;
        QTest::newRow("blank after comma") << "1, 5" << 1.5;
        QTest::newRow("comma and exponent") << "1,5E3" << 1500.0;
        QTest::newRow("comma in exponent ends") << "1E2,5" << 100.0;
        QTest::newRow("stops at letter") << "2,5кг" << 2.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("blank inside") << "1 500" << 1500.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("hex stops at comma") << "&H1,5" << 1.0;
    }

    void amountNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(tarvel::shell::amountNumber(text), expected);
    }

    // Outside amounts the comma still ends a number.
    void commaEndsOnlyLeadingNumbers()
    {
        QCOMPARE(tarvel::shell::leadingNumber(u"2,75"), 2.0);
        QCOMPARE(tarvel::shell::amountNumber(u"2,75"), 2.75);
    }

    void leadingNumberOverflowIsInfinite()
    {
        QVERIFY(std::isinf(tarvel::shell::leadingNumber(u"1e400")));
        QVERIFY(std::isinf(tarvel::shell::leadingNumber(QString(400, u'9'))));
        QCOMPARE(tarvel::shell::leadingNumber(u"1e-400"), 0.0);
        QVERIFY(std::isinf(tarvel::shell::leadingNumber(u"-1e400")));
        QVERIFY(tarvel::shell::leadingNumber(u"-1e400") < 0);
        QCOMPARE(tarvel::shell::leadingNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0.0);
        QVERIFY(std::isinf(tarvel::shell::leadingNumber(u"0.0001e400")));
        QCOMPARE(tarvel::shell::leadingNumber(u"1000e-400"), 0.0);
        QVERIFY(std::isinf(tarvel::shell::leadingNumber(u"1e99999999999999999999")));
        // What is shown of the largest double reads back as it; one step beyond does not.
        QCOMPARE(tarvel::shell::leadingNumber(u"1.79769313486232E+308"), std::numeric_limits<double>::max());
        QCOMPARE(tarvel::shell::leadingNumber(u"-1.79769313486232E+308"), -std::numeric_limits<double>::max());
        QVERIFY(std::isinf(tarvel::shell::leadingNumber(u"1.79769313486233E+308")));
    }

    // The C library's number format follows the user's locale once a Qt application
    // starts; reading and writing numbers must not depend on it.
    void independentOfTheCLocale()
    {
        const QByteArray saved = setlocale(LC_NUMERIC, nullptr);
        bool switched = false;
        for (const char *name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
            if (setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') {
                switched = true;
                break;
            }
        }
        if (!switched) {
            setlocale(LC_NUMERIC, saved.constData());
            QSKIP("no locale with a decimal comma is installed");
        }
        const double read = tarvel::shell::leadingNumber(u"102.5");
        const QString shown = tarvel::shell::numberText(1066.8);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString shownWithPoint = tarvel::shell::numberText(0.5);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        setlocale(LC_NUMERIC, saved.constData());
        QCOMPARE(read, 102.5);
        QCOMPARE(shown, QStringLiteral("1066,8"));
        QCOMPARE(shownWithPoint, QStringLiteral("0.5"));
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 1500.0 << "1500";
        QTest::newRow("decimal comma") << 1066.8 << "1066,8";
        QTest::newRow("negative") << -3.25 << "-3,25";
        QTest::newRow("ten-thousandth stays plain") << 0.0001 << "0,0001";
        QTest::newRow("hundred-thousandth in exponent") << 0.00001 << "1E-05";
        QTest::newRow("mm in versts") << 0.001 / 1066.8 << "9,37382827146607E-07";
        QTest::newRow("15 digits plain") << 123456789012345.0 << "123456789012345";
        QTest::newRow("1E+15") << 1e15 << "1E+15";
        QTest::newRow("large mantissa") << 1.5e20 << "1,5E+20";
        QTest::newRow("three-digit exponent") << 2e-300 << "2E-300";
        QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << "0,3";
        QTest::newRow("one third") << 1.0 / 3 << "0,333333333333333";
        QTest::newRow("rounding carries into exponent") << 999999999999999.9 << "1E+15";
        QTest::newRow("negative small") << -0.00002 << "-2E-05";
    }

    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(tarvel::shell::numberText(value), expected);
    }

    void numberTextFollowsTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(tarvel::shell::numberText(1066.8), QStringLiteral("1066.8"));
        QCOMPARE(tarvel::shell::numberText(1234567.0), QStringLiteral("1234567")); // no group separators
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(tarvel::shell::numberText(1234567.5), QStringLiteral("1234567,5"));
    }

    void numberTextOutOfRange()
    {
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(tarvel::shell::numberText(inf), tarvel::shell::overflowText());
        QCOMPARE(tarvel::shell::numberText(-inf), tarvel::shell::overflowText());
        QCOMPARE(tarvel::shell::numberText(std::nan("")), tarvel::shell::overflowText());
        QCOMPARE(tarvel::shell::numberText(tarvel::shell::leadingNumber(u"1e308") * 10), tarvel::shell::overflowText());
    }

    // What a result line shows, typed in again, is the same number to the digits shown.
    void numberTextReadsBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("largest") << std::numeric_limits<double>::max();
        QTest::newRow("largest, negative") << -std::numeric_limits<double>::max();
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
        QTest::newRow("a third") << 1.0 / 3.0;
        QTest::newRow("beyond 15 digits") << 123456789012345678.0;
        QTest::newRow("tiny, negative") << -2.5e-300;
        QTest::newRow("rounded up in the 15th digit") << 0.0001001224517821105;
        QTest::newRow("zero") << 0.0;
    }

    void numberTextReadsBack()
    {
        QFETCH(double, value);
        QLocale::setDefault(QLocale::c());
        const QString shown = tarvel::shell::numberText(value);
        const double read = tarvel::shell::leadingNumber(shown);
        QVERIFY2(std::isfinite(read), qPrintable(shown));
        QVERIFY2(sameToTheDigitsShown(read, value), qPrintable(shown));
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    // A result shown with the Russian decimal comma, typed into a converter again, is the
    // same amount to the digits shown.
    void amountReadsBackInTheRussianSetting_data() { numberTextReadsBack_data(); }

    void amountReadsBackInTheRussianSetting()
    {
        QFETCH(double, value);
        const QString shown = tarvel::shell::numberText(value);
        const double read = tarvel::shell::amountNumber(shown);
        QVERIFY2(std::isfinite(read), qPrintable(shown));
        QVERIFY2(sameToTheDigitsShown(read, value), qPrintable(shown));
    }

    void prefixOf()
    {
        QCOMPARE(tarvel::shell::prefixOf(u"4601234", 2).toString(), QStringLiteral("46"));
        QCOMPARE(tarvel::shell::prefixOf(u"4", 3).toString(), QStringLiteral("4"));
        QCOMPARE(tarvel::shell::prefixOf(u" 46", 2).toString(), QStringLiteral(" 4"));
    }
};

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"

#include "lookups/barcode.h"

#include <QSet>
#include <QTest>

using namespace tarvel::lookups;

namespace {

// The rows of check compare these exact texts against the lookup's messages.
const QString kNotDigital = QStringLiteral("Неверно введено значение штрихового кода (должно быть цифровое значение)");
const QString kBadLength = QStringLiteral("В коде должно быть 13 или 8 цифр.");

} // namespace

class TestBarcode : public QObject
{
    Q_OBJECT
private slots:
    void prefixTables_data();
    void prefixTables();
    void keysOfTheTwoPartsNeverOverlap();
    void country_data();
    void country();
    void check_data();
    void check();
    void checkDigitWeights_data();
    void checkDigitWeights();
};

void TestBarcode::prefixTables_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("texts");
    QTest::addColumn<QString>("sampleKey");
    QTest::addColumn<QString>("sampleText");

    // There are more keys than texts because a range shares one text: 90 and 91 both give "90-91 -
    // Австрия", so 48 two-character keys carry 19 texts.
    QTest::newRow("two characters") << 2 << 48 << 19 << "91"
                                    << "90-91 - Австрия";
    QTest::newRow("three characters") << 3 << 85 << 79 << "692"
                                      << "690-693 - Китай";
}

void TestBarcode::prefixTables()
{
    QFETCH(int, width);
    QFETCH(int, keys);
    QFETCH(int, texts);
    QFETCH(QString, sampleKey);
    QFETCH(QString, sampleText);

    const QList<BarcodePrefix> table = barcodePrefixes(width);
    QCOMPARE(table.size(), keys);
    QSet<QString> seenKeys, seenTexts;
    for (const BarcodePrefix &p : table) {
        // Every key has exactly width characters, all of them digits.
        QCOMPARE(p.key.size(), width);
        for (QChar c : p.key)
            QVERIFY2(c.isDigit(), qPrintable(p.key));
        QVERIFY2(!seenKeys.contains(p.key), qPrintable(p.key));
        seenKeys.insert(p.key);
        seenTexts.insert(p.text);
        if (p.key == sampleKey)
            QCOMPARE(p.text, sampleText);
    }
    QCOMPARE(seenTexts.size(), texts);
    QVERIFY(seenKeys.contains(sampleKey));
}

// No three-character key starts with a two-character key. A lookup that tries the first two
// characters first therefore never hides a three-character entry.
void TestBarcode::keysOfTheTwoPartsNeverOverlap()
{
    QSet<QString> two;
    for (const BarcodePrefix &p : barcodePrefixes(2))
        two.insert(p.key);
    for (const BarcodePrefix &p : barcodePrefixes(3))
        QVERIFY2(!two.contains(p.key.left(2)), qPrintable(p.key));
}

void TestBarcode::country_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("line1");

    QTest::newRow("46") << "46"
                        << "460-469 - РОССИЯ";
    QTest::newRow("469 by its first two") << "469"
                                          << "460-469 - РОССИЯ";
    QTest::newRow("whole Russian barcode") << "4607004650000"
                                           << "460-469 - РОССИЯ";
    // "47" is not a two-character key and is too short for 471, so it is not found.
    QTest::newRow("47 too short for 471") << "47"
                                          << "НЕ НАЙДЕН!";
    QTest::newRow("471") << "471"
                         << "471 - Тайвань";
    QTest::newRow("longer text after 471") << "4719512002889"
                                           << "471 - Тайвань";
    QTest::newRow("one character") << "4"
                                   << "НЕ НАЙДЕН!";
    QTest::newRow("13, last of a range") << "13"
                                         << "00-13 - США и Канада";
    // Keys 00 to 13 form a range, and 14 is not a key.
    QTest::newRow("14, gap") << "14"
                             << "НЕ НАЙДЕН!";
    // "0" is not padded to "00" before the lookup.
    QTest::newRow("0 is not 00") << "0"
                                 << "НЕ НАЙДЕН!";
    QTest::newRow("05") << "05"
                        << "00-13 - США и Канада";
    QTest::newRow("00") << "00"
                        << "00-13 - США и Канада";
    // 45 and 49 share one text, so a code starting with 49 gives the line that also lists 45.
    QTest::newRow("49 shares Japan") << "4912345678904"
                                     << "45, 49 - Япония";
    QTest::newRow("977") << "9771234567003"
                         << "977 - Периодические издания";
    QTest::newRow("979 in a run") << "979"
                                  << "978-979 - Книги";
    QTest::newRow("982 in a run") << "982"
                                  << "981-982 - Валютные купоны";
    QTest::newRow("601 in a run") << "601"
                                  << "600-601 - Южная Африка";
    QTest::newRow("48 no key") << "48"
                               << "НЕ НАЙДЕН!";
    QTest::newRow("510 no key") << "510"
                                << "НЕ НАЙДЕН!";
    // A three-character text whose first two characters are a key never reaches the
    // three-character part: 700 is answered by 70.
    QTest::newRow("700 by its first two") << "700"
                                          << "70 - Норвегия";
    // Unlike the additive lookup, a leading blank is not trimmed, so " 460" is not found.
    QTest::newRow("leading blank") << " 460"
                                   << "НЕ НАЙДЕН!";
    QTest::newRow("letters") << "abc"
                             << "НЕ НАЙДЕН!";
    QTest::newRow("only blanks") << "   "
                                 << "НЕ НАЙДЕН!";
    // Only the leading characters are looked up: "99x" finds key 99 and never uses the x.
    QTest::newRow("digits after a letter ignored") << "99x"
                                                   << "99 - Купоны";
}

void TestBarcode::country()
{
    QFETCH(QString, input);
    QFETCH(QString, line1);

    const tarvel::base::Answer a = barcodeCountryLookup(input);
    QVERIFY(a.messagesBefore.isEmpty());
    QVERIFY(a.messagesAfter.isEmpty());
    for (const auto &line : a.lines)
        QVERIFY(line.has_value());
    QCOMPARE(a.line(1), line1);
    QCOMPARE(a.line(2), QString());
    QCOMPARE(a.line(3), QString());
}

void TestBarcode::check_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("linesSet");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QStringList>("after");

    const QStringList none;
    // Each right/wrong pair differs only in its last digit.
    QTest::newRow("EAN-13 right") << "4006381333931" << none << true << "КОД ВЕРЕН" << none;
    QTest::newRow("EAN-13 wrong") << "4006381333932" << none << true << "КОД НЕВЕРЕН" << none;
    QTest::newRow("EAN-8 right") << "73513537" << none << true << "КОД ВЕРЕН" << none;
    QTest::newRow("EAN-8 wrong") << "73513530" << none << true << "КОД НЕВЕРЕН" << none;
    QTest::newRow("13 sum multiple of 10") << "4607004650000" << none << true << "КОД ВЕРЕН" << none;
    QTest::newRow("8 sum multiple of 10") << "12345670" << none << true << "КОД ВЕРЕН" << none;
    // Empty text, all-zero codes and a code starting with a letter get both messages. Even 13 or 8
    // zeros are reported as not digital first, then the length message follows, and the lines are
    // set to empty.
    QTest::newRow("empty") << "" << QStringList{kNotDigital} << true << "" << QStringList{kBadLength};
    QTest::newRow("13 zeros") << "0000000000000" << QStringList{kNotDigital} << true << "" << QStringList{kBadLength};
    QTest::newRow("8 zeros") << "00000000" << QStringList{kNotDigital} << true << "" << QStringList{kBadLength};
    QTest::newRow("letters first, 13 long")
        << "A006381333931" << QStringList{kNotDigital} << true << "" << QStringList{kBadLength};
    // With the wrong length, only the length message follows, and the lines are still set.
    QTest::newRow("12 digits") << "400638133393" << none << true << "" << QStringList{kBadLength};
    QTest::newRow("14 digits") << "40063813339310" << none << true << "" << QStringList{kBadLength};
    // The length is counted on the whole text, so 8 digits plus a blank make 9 characters.
    QTest::newRow("8 digits and a blank") << "7351 3537" << none << true << "" << QStringList{kBadLength};
    QTest::newRow("too large for a double") << QString(400, u'7') << none << true << "" << QStringList{kBadLength};
    // When the length is right but a character is not a digit, only the not-digital message
    // follows, and every line is left unset.
    QTest::newRow("13 with a letter inside") << "400638133393X" << none << false << "" << QStringList{kNotDigital};
    QTest::newRow("8 with a blank inside") << "7351 353" << none << false << "" << QStringList{kNotDigital};
    QTest::newRow("8 with a sign") << "+7351353" << none << false << "" << QStringList{kNotDigital};
    QTest::newRow("8 with a point") << "7351.353" << none << false << "" << QStringList{kNotDigital};
    QTest::newRow("8 hexadecimal") << "&H735135" << none << false << "" << QStringList{kNotDigital};
}

void TestBarcode::check()
{
    QFETCH(QString, input);
    QFETCH(QStringList, before);
    QFETCH(bool, linesSet);
    QFETCH(QString, line1);
    QFETCH(QStringList, after);

    const tarvel::base::Answer a = barcodeCheckLookup(input);
    QCOMPARE(a.messagesBefore, before);
    QCOMPARE(a.messagesAfter, after);
    for (const auto &line : a.lines)
        QCOMPARE(line.has_value(), linesSet);
    QCOMPARE(a.line(1), line1);
    QCOMPARE(a.line(2), QString());
    QCOMPARE(a.line(3), QString());
}

void TestBarcode::checkDigitWeights_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");

    // Weight 3 on the data digit next to the check digit, whatever the length.
    QTest::newRow("13: last data digit") << "0000000000010" << 7;
    // Weight 1 on the first of the 12 data digits: sum 1, check (10 − 1) mod 10 = 9. The second
    // data digit has weight 3: sum 3, check 7.
    QTest::newRow("13: first data digit") << "1000000000000" << 9;
    QTest::newRow("13: second data digit") << "0100000000000" << 7;
    QTest::newRow("8: last data digit") << "00000010" << 7;
    // The 8-digit code has 7 data digits, so weight 3 falls on digits 1, 3, 5 and 7. The first
    // digit gives check 7, and the second, with weight 1, gives check 9.
    QTest::newRow("8: first data digit") << "10000000" << 7;
    QTest::newRow("8: second data digit") << "01000000" << 9;
    // The data digits are 0000001, so the sum is 3 and the check is 7. The trailing 9 is not
    // summed.
    QTest::newRow("check digit itself not summed") << "00000019" << 7;
    // -1 means no check digit could be computed: the length is neither 8 nor 13, or a data
    // character is not a digit.
    QTest::newRow("other length") << "123456789012" << -1;
    QTest::newRow("non-digit data") << "000000-000000" << -1;
}

void TestBarcode::checkDigitWeights()
{
    QFETCH(QString, code);
    QFETCH(int, expected);
    QCOMPARE(expectedCheckDigit(code), expected);
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestBarcode)
#include "tst_barcode.moc"

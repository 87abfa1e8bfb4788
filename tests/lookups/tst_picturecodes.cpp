#include "lookups/picturecodes.h"

#include <QTest>

using namespace tarvel;
using namespace tarvel::lookups;

// These declarations let Symbology and Symbol, and with them QList<Symbol>, be used as QTest data
// columns and in QFETCH.
Q_DECLARE_METATYPE(tarvel::lookups::Symbology)
Q_DECLARE_METATYPE(tarvel::lookups::Symbol)

namespace {

// Element strings in the rows put this character after a variable-length field that is followed by
// another one.
const QString kSeparator = QString(QChar(groupSeparator));

} // namespace

class TestPictureCodes : public QObject
{
    Q_OBJECT
private slots:
    void upcE_data();
    void upcE();
    void productCodes_data();
    void productCodes();
    void answer_data();
    void answer();
};

void TestPictureCodes::upcE_data()
{
    // Worked example for the first row, 04252614: number system 0, six digits 425261, check digit
    // 4. The last digit 1 joins the first two to give manufacturer 42100, and the middle three
    // give product 00526, so the UPC-A is 0 42100 00526 4.
    QTest::addColumn<QString>("upcE");
    QTest::addColumn<QString>("upcA");
    // One row for each rule of the last of the six digits.
    QTest::newRow("ends in 0-2: manufacturer's last digit, product 00xxx") << "04252614"
                                                                           << "042100005264";
    QTest::newRow("ends in 3") << "01234531"
                               << "012300000451";
    // Here the six digits are 123454 and the last digit is 4: the first four give manufacturer
    // 12340 and the fifth gives product 00005, so the result is 0 12340 00005 3.
    QTest::newRow("ends in 4") << "01234543"
                               << "012340000053";
    QTest::newRow("ends in 5-9") << "01234565"
                                 << "012345000065";
    QTest::newRow("number system 1") << "11234562"
                                     << "112345000062";
    // An empty expected result means no expansion: only number systems 0 and 1 are taken, and the
    // input must be exactly eight digits.
    QTest::newRow("number system 2 is not UPC-E") << "21234565" << QString();
    QTest::newRow("seven digits") << "0123456" << QString();
    QTest::newRow("a letter") << "0123456A" << QString();
}

void TestPictureCodes::upcE()
{
    QFETCH(QString, upcE);
    QFETCH(QString, upcA);
    QCOMPARE(expandUpcE(upcE), upcA);
}

void TestPictureCodes::productCodes_data()
{
    // productCodes also uses the emptiness of the code column to decide whether any result is
    // expected at all.
    QTest::addColumn<Symbology>("symbology");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code"); // empty: no product code
    QTest::addColumn<QString>("serial");

    QTest::newRow("EAN-13 as it is") << Symbology::Ean13 << "4601234567893"
                                     << "4601234567893" << QString();
    QTest::newRow("EAN-8 as it is") << Symbology::Ean8 << "46012340"
                                    << "46012340" << QString();
    // UPC-A and UPC-E are both brought to thirteen digits with a leading 0, so a product gets one
    // code whatever symbology printed it.
    QTest::newRow("UPC-A with a leading 0") << Symbology::UpcA << "036000291452"
                                            << "0036000291452" << QString();
    QTest::newRow("UPC-E expanded") << Symbology::UpcE << "04252614"
                                    << "0042100005264" << QString();
    // The GTIN after AI 01 begins with 0, so the expected code is the EAN-13 that follows that 0;
    // the serial after AI 21 ends at the separator, before AI 93.
    QTest::newRow("GS1 DataMatrix of the marking")
        << Symbology::Gs1 << "0104601234567893215abcdefghijkl" + kSeparator + "93dGh1"
        << "4601234567893"
        << "5abcdefghijkl";
    // Here the GTIN-14 begins with 1, so the code is expected to stay the whole 01 element; the
    // serial X1 runs to the end of the text with no separator.
    QTest::newRow("GS1 code of a case: stays an element string")
        << Symbology::Gs1 << QStringLiteral("011460123456789021X1") << QStringLiteral("0114601234567890") << "X1";
    // Parsing does not depend on the GS1 symbology alone: an Other symbol whose text is an element
    // string still yields a code and a serial.
    QTest::newRow("plain QR code holding an element string")
        << Symbology::Other << QStringLiteral("010460123456789321SN") << "4601234567893"
        << "SN";
    QTest::newRow("QR code with an address") << Symbology::Other << "https://example.org/" << QString() << QString();
    // The text begins with AI 00 rather than 01, so there is no GTIN and no result.
    QTest::newRow("GS1 code without a GTIN") << Symbology::Gs1 << "00046012345678901234" << QString() << QString();
    // The digits match the marking row except the last GTIN digit, which is 4 where the check
    // digit is 3, so no result is expected.
    QTest::newRow("GS1 code, GTIN check digit wrong")
        << Symbology::Gs1 << "0104601234567894215abc" << QString() << QString();
    QTest::newRow("EAN-13 of letters") << Symbology::Ean13 << "46012345678AB" << QString() << QString();
}

void TestPictureCodes::productCodes()
{
    QFETCH(Symbology, symbology);
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, serial);

    const std::optional<ProductCode> p = productCode({symbology, text, 100});
    QCOMPARE(p.has_value(), !code.isEmpty());
    if (!p)
        return;
    QCOMPARE(p->code, code);
    // A plain EAN or UPC has no element data, so its serial is compared as an empty string.
    QCOMPARE(p->elements ? p->elements->serial : QString(), serial);
}

void TestPictureCodes::answer_data()
{
    QTest::addColumn<QList<Symbol>>("symbols");
    QTest::addColumn<QString>("input"); // empty: the input field is left alone
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");

    // The third values rank the symbols by size: the address is the largest, then the EAN-13, the
    // marking and the UPC-A.
    const Symbol ean{Symbology::Ean13, QStringLiteral("4601234567893"), 300};
    const Symbol smallUpc{Symbology::UpcA, QStringLiteral("036000291452"), 120};
    const Symbol address{Symbology::Other, QStringLiteral("https://example.org/"), 900};
    const Symbol marking{Symbology::Gs1, "0104870012345675" + QStringLiteral("21SN1") + kSeparator + "17270131", 150};

    QTest::newRow("one EAN-13") << QList<Symbol>{ean} << "4601234567893"
                                << QStringList{"460-469 - РОССИЯ", "КОД ВЕРЕН", ""} << QString();
    QTest::newRow("the largest of two, both counted")
        << QList<Symbol>{smallUpc, ean} << "4601234567893"
        << QStringList{"460-469 - РОССИЯ", "КОД ВЕРЕН", "Кодов на снимке: 2, ответ по самому крупному"} << QString();
    QTest::newRow("a larger code without a product number is passed over")
        << QList<Symbol>{address, smallUpc} << "0036000291452"
        << QStringList{"00-13 - США и Канада", "КОД ВЕРЕН", "Кодов на снимке: 2, ответ по самому крупному"}
        << QString();
    QTest::newRow("marking code: serial and expiry")
        << QList<Symbol>{marking} << "4870012345675"
        << QStringList{"487 - Казахстан", "КОД ВЕРЕН", "Серийный номер: SN1; годен до: 31.01.2027"} << QString();
    // With no symbols, or none that holds a product code, the input is left alone, no line is
    // touched and only a message is added.
    QTest::newRow("nothing found") << QList<Symbol>{} << QString() << QStringList{} << noCodeText();
    QTest::newRow("only an address") << QList<Symbol>{address} << QString() << QStringList{} << noProductCodeText();
}

void TestPictureCodes::answer()
{
    QFETCH(QList<Symbol>, symbols);
    QFETCH(QString, input);
    QFETCH(QStringList, lines);
    QFETCH(QString, message);

    const shell::Answer a = pictureCodesAnswer(symbols);
    QCOMPARE(a.input.value_or(QString()), input);
    // Together with the check above, an empty expected input requires the answer to leave the
    // field unset rather than set it to an empty string.
    QCOMPARE(a.input.has_value(), !input.isEmpty());
    if (lines.isEmpty()) {
        QVERIFY(!a.touches(1) && !a.touches(2) && !a.touches(3));
    } else {
        QCOMPARE(a.line(1), lines[0]);
        QCOMPARE(a.line(2), lines[1]);
        QCOMPARE(a.line(3), lines[2]);
        QVERIFY(a.touches(3));
    }
    // At most one message follows the lines: the expected text, or none at all.
    QCOMPARE(a.messagesAfter, message.isEmpty() ? QStringList() : QStringList{message});
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestPictureCodes)
#include "tst_picturecodes.moc"

#include "lookups/barcode.h"
#include "lookups/elementstring.h"

#include <QTest>

using namespace tarvel;
using namespace tarvel::lookups;

namespace {

// A one-character string of the separator that ends a variable-length field such as a serial; rows
// append it to show where a field stops.
const QString kGroupSeparator = QString(QChar(groupSeparator));
// A verification key and code as the marking of shoes and medicines carries them.
const QString kCryptoTail = QStringLiteral("91EE0692LXEWQrcmsEQBYnyp+6wy9chTD7GQPMTbAiWHF5IaSIE=");
// The check lookup's message for input that is not all digits; the rejected rows expect it word
// for word.
const QString kDigitsMessage =
    QStringLiteral("Неверно введено значение штрихового кода (должно быть цифровое значение)");
// The check lookup's message for a digit count other than 13 or 8.
const QString kLengthMessage = QStringLiteral("В коде должно быть 13 или 8 цифр.");

} // namespace

class TestElementString : public QObject
{
    Q_OBJECT
private slots:
    void recognised_data();
    void recognised();
    void otherInputAsBefore_data();
    void otherInputAsBefore();
};

void TestElementString::recognised_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("country");
    // An empty QString in line2 or line3 means that line must come back blank.
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");

    const QString russian = QStringLiteral("460-469 - РОССИЯ");
    const QString product = QStringLiteral("Код товара: 4601234567893");

    QTest::newRow("serial, separator, crypto tail")
        << "0104601234567893" + QStringLiteral("21aB3!c%Q&x*2-z") + kGroupSeparator + kCryptoTail << russian
        << product + "; серийный номер: aB3!c%Q&x*2-z" << QString();
    // With no separator, the serial must still stop at the same 13 characters where the tail
    // begins.
    QTest::newRow("separators lost, key and code")
        << "0104601234567893" + QStringLiteral("21aB3!c%Q&x*2-z") + kCryptoTail << russian
        << product + "; серийный номер: aB3!c%Q&x*2-z" << QString();
    // After GTIN 4601234567893, the reader takes "21" with a six-character serial "Qw3Er5", and
    // the rest, "93dGh1", shows on no line.
    QTest::newRow("separators lost, short tail of foodstuffs")
        << QStringLiteral("010460123456789321Qw3Er593dGh1") << russian << product + "; серийный номер: Qw3Er5"
        << QString();
    QTest::newRow("short tail then weight") << QStringLiteral("010460123456789321Qw3Er593dGh13103000500") << russian
                                            << product + "; серийный номер: Qw3Er5" << QString();
    QTest::newRow("expiry and batch before the serial")
        << "0104601234567893" + QStringLiteral("17261231") + QStringLiteral("10AB1234") + kGroupSeparator + "21SN99"
        << russian << product + "; серийный номер: SN99"
        << "Годен до: 31.12.2026; партия: AB1234";
    // 3103 carries exactly six digits, 000500, so the 21 right after it is read as the next field
    // without a separator.
    QTest::newRow("fixed-length weight needs no separator")
        << QStringLiteral("0104601234567893310300050021SN7") << russian << product + "; серийный номер: SN7"
        << QString();
    QTest::newRow("brackets, day 00 is the month's end")
        << QStringLiteral("(01)04601234567893(21)SN1(17)270600") << russian << product + "; серийный номер: SN1"
        << "Годен до: 06.2027";
    QTest::newRow("brackets with blanks")
        << QStringLiteral("(01) 04601234567893 (10) L 5") << russian << product << "Партия: L 5";
    // The "]d2" prefix before the data is skipped, not read as part of the GTIN.
    QTest::newRow("symbology identifier first")
        << QStringLiteral("]d2010460123456789321SN2") << russian << product + "; серийный номер: SN2" << QString();
    QTest::newRow("leading separator") << kGroupSeparator + QStringLiteral("010460123456789321SN3") << russian
                                       << product + "; серийный номер: SN3" << QString();
    QTest::newRow("GTIN alone") << QStringLiteral("0104601234567893") << russian << product << QString();
    QTest::newRow("packing level: prefix after the first digit")
        << QStringLiteral("011460123456789021X1") << russian << "Код товара: 14601234567890; серийный номер: X1"
        << QString();
    // GTIN 00036000291452 shows as the 13 digits 0036000291452, and its prefix falls in the 00-13
    // range.
    QTest::newRow("UPC inside") << QStringLiteral("0100036000291452") << QStringLiteral("00-13 - США и Канада")
                                << "Код товара: 0036000291452" << QString();
    QTest::newRow("prefix without a country") << QStringLiteral("0102000000000008") << QStringLiteral("НЕ НАЙДЕН!")
                                              << "Код товара: 2000000000008" << QString();
    // Where the serial ends cannot be told: the product is still answered for.
    QTest::newRow("serial too long without a separator")
        << "0104601234567893" + QStringLiteral("21") + QString(30, u'x') << russian << product << QString();
    QTest::newRow("month 13 is no date") << QStringLiteral("010460123456789317261301") << russian << product
                                         << QString();
}

void TestElementString::recognised()
{
    QFETCH(QString, input);
    QFETCH(QString, country);
    QFETCH(QString, line2);
    QFETCH(QString, line3);

    const shell::Answer k1 = barcodeCountryLookup(input);
    QVERIFY(k1.messagesBefore.isEmpty() && k1.messagesAfter.isEmpty());
    QCOMPARE(k1.line(1), country);
    QCOMPARE(k1.line(2), line2);
    QCOMPARE(k1.line(3), line3);
    QVERIFY(k1.touches(2) && k1.touches(3));

    const shell::Answer check = barcodeCheckLookup(input);
    QVERIFY(check.messagesBefore.isEmpty() && check.messagesAfter.isEmpty());
    QCOMPARE(check.line(1), QStringLiteral("КОД ВЕРЕН"));
    QCOMPARE(check.line(2), line2);
    QCOMPARE(check.line(3), line3);
}

void TestElementString::otherInputAsBefore_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("checkLine1");
    QTest::addColumn<QStringList>("checkMessages"); // before and after, in order

    const QString usa = QStringLiteral("00-13 - США и Канада");
    // The GTIN's last digit is 4 where 3 would check, so the string is rejected; its leading "01"
    // falls in the 00-13 range, and 22 characters draw the length message.
    QTest::newRow("GTIN check digit wrong")
        << QStringLiteral("0104601234567894215abc") << usa << QString() << QStringList{kLengthMessage};
    QTest::newRow("GTIN check digit wrong, with a tail")
        << "0104601234567894" + QStringLiteral("21aB3!c%Q&x*2-z") + kGroupSeparator + kCryptoTail << usa << QString()
        << QStringList{kLengthMessage};
    // The leading "(" is not a digit, so there is no country and the check lookup gives both
    // messages.
    QTest::newRow("brackets, check digit wrong")
        << QStringLiteral("(01)04601234567894(21)abc") << QStringLiteral("НЕ НАЙДЕН!") << QString()
        << QStringList{kDigitsMessage, kLengthMessage};
    QTest::newRow("brackets, another identifier first")
        << QStringLiteral("(21)abc(01)04601234567893") << QStringLiteral("НЕ НАЙДЕН!") << QString()
        << QStringList{kDigitsMessage, kLengthMessage};
    QTest::newRow("EAN-13") << QStringLiteral("4601234567893") << QStringLiteral("460-469 - РОССИЯ")
                            << QStringLiteral("КОД ВЕРЕН") << QStringList{};
    QTest::newRow("13 characters starting with 01")
        << QStringLiteral("0104601234567") << usa << QStringLiteral("КОД НЕВЕРЕН") << QStringList{};
    // A 01 field needs 14 digits, 16 characters in all; 15 falls short.
    QTest::newRow("15 characters, GTIN cut short")
        << QStringLiteral("010460123456789") << usa << QString() << QStringList{kLengthMessage};
    QTest::newRow("letter inside the GTIN")
        << QStringLiteral("0104601234X67893") << usa << QString() << QStringList{kLengthMessage};
    // An element string must start with 01; "21" first is rejected, and 21 has no country.
    QTest::newRow("another identifier first")
        << QStringLiteral("2112345601046012345678") << QStringLiteral("НЕ НАЙДЕН!") << QString()
        << QStringList{kLengthMessage};
}

void TestElementString::otherInputAsBefore()
{
    QFETCH(QString, input);
    QFETCH(QString, country);
    QFETCH(QString, checkLine1);
    QFETCH(QStringList, checkMessages);

    // readElementString must yield nothing for each of these inputs.
    QVERIFY(!readElementString(input));
    const shell::Answer k1 = barcodeCountryLookup(input);
    QCOMPARE(k1.line(1), country);
    QCOMPARE(k1.line(2), QString());
    QCOMPARE(k1.line(3), QString());

    const shell::Answer check = barcodeCheckLookup(input);
    QCOMPARE(check.line(1), checkLine1);
    QCOMPARE(check.line(2), QString());
    // The messages before and after are joined in that order to compare with the row's list.
    QCOMPARE(check.messagesBefore + check.messagesAfter, checkMessages);
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestElementString)
#include "tst_elementstring.moc"

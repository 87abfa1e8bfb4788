#include "lookups/meatstamp.h"

#include <QSet>
#include <QTest>

using namespace tarvel::lookups;

class TestStamp : public QObject
{
    Q_OBJECT
private slots:
    void table();
    void lookup_data();
    void lookup();
};

void TestStamp::table()
{
    const auto regions = stampRegions();
    // Region numbers run from 1 to 89, so this size also fixes the largest number that can be
    // found; 90 is not found.
    QCOMPARE(regions.size(), std::size_t(89));
    QSet<QString> seen;
    for (const char16_t *r : regions) {
        const QString s = QString::fromUtf16(r);
        QVERIFY2(!s.isEmpty() && !seen.contains(s), qPrintable(s));
        seen.insert(s);
    }
    // Kinds come in blocks: territories, regions, republics, then the rest.
    for (int n = 1; n <= 6; ++n)
        QVERIFY(stampRegion(n).endsWith(u" край"));
    // Numbers 1 to 6 and 7 to 55 are checked only by kind, so reordering names within a block
    // passes, but moving a name across a block boundary fails.
    for (int n = 7; n <= 55; ++n)
        QVERIFY2(stampRegion(n).endsWith(u" область"), qPrintable(stampRegion(n)));
}

void TestStamp::lookup_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    // linesSet says whether every answer line is expected to hold a value, even an empty one.
    QTest::addColumn<bool>("linesSet");
    QTest::addColumn<QString>("line1");

    QTest::newRow("1") << "1"
                       << "" << true << "Алтайский край";
    QTest::newRow("01") << "01"
                        << "" << true << "Алтайский край";
    QTest::newRow("leading blank") << " 1"
                                   << "" << true << "Алтайский край";
    QTest::newRow("16 out of order") << "16"
                                     << "" << true << "Нижегородская область";
    QTest::newRow("59") << "59"
                        << "" << true << "республика Кабардино - Балкария";
    QTest::newRow("60") << "60"
                        << "" << true << "Калмыкия";
    QTest::newRow("77") << "77"
                        << "" << true << "город Москва";
    QTest::newRow("78 blank before hyphen") << "78"
                                            << "" << true << "город Санкт -Петербург";
    QTest::newRow("89 last") << "89"
                             << "" << true << "Ненецкий АО";
    // Only the leading number is read: 32abc is taken as 32, and the rows above show that a
    // leading blank or zero is skipped.
    QTest::newRow("trailing letters") << "32abc"
                                      << "" << true << "Московская область";
    QTest::newRow("90") << "90"
                        << "" << true << "НЕ НАЙДЕН!";
    // Inputs that read as a number, but not a whole number from 1 to 89, give the not-found line:
    // fractions, negatives, a full stamp number and 400 digits.
    QTest::newRow("5.5") << "5.5"
                         << "" << true << "НЕ НАЙДЕН!";
    QTest::newRow("negative") << "-5"
                              << "" << true << "НЕ НАЙДЕН!";
    QTest::newRow("whole stamp number") << "7712345"
                                        << "" << true << "НЕ НАЙДЕН!";
    QTest::newRow("too large for a double") << QString(400, u'7') << "" << true << "НЕ НАЙДЕН!";
    QTest::newRow("below 1") << "0.5"
                             << "" << true << "НЕ НАЙДЕН!";
    // Empty input sets the lines to empty strings and adds the prompt message.
    QTest::newRow("empty") << ""
                           << "Введите значение" << true << "";
    const QString notDigital = QStringLiteral("Неверно введено значение штампа (должно быть цифровое значение)");
    // Zero, letters and blanks count as not numeric: the lines stay unset and only this message is
    // given.
    QTest::newRow("0") << "0" << notDigital << false << "";
    QTest::newRow("abc") << "abc" << notDigital << false << "";
    QTest::newRow("only blanks") << "   " << notDigital << false << "";
}

void TestStamp::lookup()
{
    QFETCH(QString, input);
    QFETCH(QString, message);
    QFETCH(bool, linesSet);
    QFETCH(QString, line1);

    const tarvel::base::Answer a = stampLookup(input);
    QVERIFY(a.messagesBefore.isEmpty());
    QCOMPARE(a.messagesAfter, message.isEmpty() ? QStringList() : QStringList{message});
    // All lines of an answer are either set or unset together.
    for (const auto &line : a.lines)
        QCOMPARE(line.has_value(), linesSet);
    QCOMPARE(a.line(1), line1);
    QCOMPARE(a.line(2), QString());
    QCOMPARE(a.line(3), QString());
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestStamp)
#include "tst_stamp.moc"

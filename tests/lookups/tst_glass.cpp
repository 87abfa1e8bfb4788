#include "answercheck.h"
#include "lookups/glassmarks.h"

#include <QSet>
#include <QTest>

using namespace tarvel::lookups;

class TestGlass : public QObject
{
    Q_OBJECT
private slots:
    void tableShape();
    void lookup_data();
    void lookup();
    void emptyField();
};

void TestGlass::tableShape()
{
    // 33 entries are the numbers 1 to 43 less the ten gaps checked at the end.
    QCOMPARE(glassMarks().size(), std::size_t(33));
    QSet<int> numbers;
    for (const GlassMark &m : glassMarks()) {
        bool ok = false;
        const int n = QStringView(m.key).toInt(&ok);
        QVERIFY(ok);
        // The key is the number's plain text: no sign, blank or leading zero.
        QCOMPARE(QString::fromUtf16(m.key), QString::number(n));
        // No two keys may name the same number.
        QVERIFY(!numbers.contains(n));
        numbers.insert(n);
        // Each country text starts with its key, e.g. key "22" and "22 - Россия".
        QVERIFY2(QStringView(m.country).startsWith(QStringView(m.key)), qPrintable(QString::fromUtf16(m.country)));
    }
    QSet<int> missing;
    for (int n = 1; n <= 43; ++n) {
        if (!numbers.contains(n))
            missing.insert(n);
    }
    // These ten numbers have no entry, and every other number from 1 to 43 has one.
    QCOMPARE(missing, (QSet<int>{15, 30, 33, 34, 35, 36, 38, 39, 40, 41}));
}

void TestGlass::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line1");

    const QString nf = QStringLiteral("НЕ НАЙДЕН!");
    QTest::newRow("first") << "1"
                           << "1 - Германия";
    QTest::newRow("two digits") << "22"
                                << "22 - Россия";
    // Answers are kept as the table writes them, here with no blanks round the hyphen.
    QTest::newRow("no blanks round hyphen") << "29"
                                            << "29-Эстония";
    QTest::newRow("full stop") << "43"
                               << "43 - Япония.";
    QTest::newRow("long name") << "42"
                               << "42 - Европейское сообщество";
    QTest::newRow("after a gap") << "31"
                                 << "31 - Босния и Герцеговина";
    // "01" has the same value as key "1" but not the same text, so it is not found.
    QTest::newRow("leading zero") << "01" << nf;
    QTest::newRow("leading blank") << " 1" << nf;
    QTest::newRow("trailing blank") << "1 " << nf;
    QTest::newRow("with E") << "E1" << nf;
    QTest::newRow("gap 15") << "15" << nf;
    QTest::newRow("gap 30") << "30" << nf;
    QTest::newRow("gap 38") << "38" << nf;
    QTest::newRow("past the end") << "44" << nf;
    QTest::newRow("zero") << "0" << nf;
    QTest::newRow("only a blank") << " " << nf;
    QTest::newRow("whole answer") << "22 - Россия" << nf;
    QTest::newRow("plus sign") << "+1" << nf;
    QTest::newRow("decimal point") << "1.0" << nf;
    // The number overflows int; it must still simply not be found.
    QTest::newRow("huge number") << "99999999999999999999999" << nf;
    QTest::newRow("very long text") << QString(100000, u'2') << nf;
}

void TestGlass::lookup()
{
    QFETCH(QString, text);
    QFETCH(QString, line1);

    tarvel::testing::checkLinesAnswer(glassLookup(text), line1, QString(), QString());
}

void TestGlass::emptyField()
{
    // An empty field must give this prompt in place of a lookup.
    tarvel::testing::checkEmptyFieldAnswer(glassLookup(QString()),
                                           QStringLiteral("Введите цифровое обозначение страны-изготовителя"));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestGlass)
#include "tst_glass.moc"

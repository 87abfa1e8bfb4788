/*
 * Checks the paint-marking table returned by paintMarks() and the answers paintLookup() gives for
 * it. tableShape walks the whole table once and checks its size, the form of its keys, and how
 * many entries carry a second and a third line. lookup passes each row of lookup_data to
 * checkLinesAnswer, which compares the answer's three lines. The rows cover binders, forms,
 * purpose groups and properties that are found, and near misses that must give the not-found line.
 * emptyField sends a null string and expects the prompt message.
 */
#include "answercheck.h"
#include "lookups/paintmarks.h"

#include <QSet>
#include <QTest>

using namespace tarvel::lookups;

class TestPaint : public QObject
{
    Q_OBJECT
private slots:
    void tableShape();
    void lookup_data();
    void lookup();
    void emptyField();
};

void TestPaint::tableShape()
{
    // The count is exact, so adding or removing a table entry means changing 52 here.
    QCOMPARE(paintMarks().size(), std::size_t(52));
    QSet<QString> keys;
    int withSecond = 0;
    int withThird = 0;
    for (const PaintMark &m : paintMarks()) {
        // Keys are stored as UTF-16 arrays and converted here so they can go into a QSet; a
        // duplicate key then fails on its second appearance, with the key as the message.
        const QString key = QString::fromUtf16(m.key);
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        // Only one- and two-character keys such as "В", "ВД", "0" and "00" are allowed; the
        // character check that follows uses the range А to Я, which in Unicode leaves out Ё, so a
        // key containing Ё would fail.
        QVERIFY(key.size() == 1 || key.size() == 2);
        // Cyrillic capitals (no Latin look-alikes) or digits.
        for (QChar c : key)
            QVERIFY2((c >= u'А' && c <= u'Я') || c.isDigit(), qPrintable(key));
        // Line 1 names its own code, whatever follows it.
        QVERIFY2(QStringView(m.lines[0]).startsWith(key + u' '), qPrintable(QString::fromUtf16(m.lines[0])));
        // Empty strings count as absent, so these counters tally the entries whose second or third
        // line has any text.
        withSecond += !QStringView(m.lines[1]).isEmpty();
        withThird += !QStringView(m.lines[2]).isEmpty();
        QVERIFY(QStringView(m.lines[2]).isEmpty() || !QStringView(m.lines[1]).isEmpty());
    }
    // ХС and the nine purpose groups; 8 and 9 end on line 2.
    QCOMPARE(withSecond, 10);
    // Worked count: of the ten entries with a second line, ХС, 8 and 9 have no third line, which
    // leaves 10 − 3 = 7.
    QCOMPARE(withThird, 7);
}

void TestPaint::lookup_data()
{
    // Each row gives the text typed in and the three lines expected back; an empty string means
    // that line is expected to be empty.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");

    const QString nf = QStringLiteral("НЕ НАЙДЕН!");
    QTest::newRow("binder") << "ПФ"
                            << "ПФ - пентафталевые"
                            << ""
                            << "";
    QTest::newRow("binder, last") << "ЯН"
                                  << "ЯН - янтарные"
                                  << ""
                                  << "";
    QTest::newRow("binder with line 2") << "ХС"
                                        << "ХС - винилхлоридные"
                                        << "Если стоит в конце - холодная сушка"
                                        << "";
    QTest::newRow("form, one letter") << "В"
                                      << "В - водоразбавляемые"
                                      << ""
                                      << "";
    QTest::newRow("form, two letters") << "ВД"
                                       << "ВД - водно-дисперсионные"
                                       << ""
                                       << "";
    QTest::newRow("primer") << "0"
                            << "0 - Грунтовка "
                            << ""
                            << "";
    // Expected strings keep their double and trailing blanks, so the comparison is exact to the
    // character.
    QTest::newRow("putty") << "00"
                           << "00  - Шпатлевка "
                           << ""
                           << "";
    QTest::newRow("purpose 1") << "1"
                               << "1 - Атмосферостойкие (для наружных работ)."
                               << "Эксплуатируются в различных климатических"
                               << "условиях на открытом воздухе.(для масл. кр. обозн. олифа натуральная)";
    QTest::newRow("purpose 2, quotes") << "2"
                                       << "2 - Ограниченно атмосферостойкие (для внутренних работ)."
                                       << "Эксплуатируют в отапливаемых и неотапливаемых"
                                       << "помещениях, под навесом. (для масл. кр. обозн. олифа «Оксоль»)";
    QTest::newRow("purpose 3, blanks") << "3"
                                       << "3  - Защитные, консервационные. "
                                       << "Для временной защиты предметов при хранении."
                                       << "(для масл. кр. обозн. олифа глифталевая)";
    QTest::newRow("purpose 5") << "5"
                               << "5  - Специальные."
                               << "Краски, стойкие к воздействию рентгеновских лучей и др.излучений,"
                               << "светящиеся краски и др.(для масл. кр. обозн. олифа комбинированная)";
    // Purpose groups 8 and 9 are the only purpose rows whose expected third line is empty.
    QTest::newRow("purpose 8, two lines") << "8"
                                          << "8 - Термостойкие."
                                          << "Стойкие к воздействию повышенной температуры. Термоиндикаторы."
                                          << "";
    QTest::newRow("purpose 9, two lines") << "9"
                                          << "9 - Электроизоляционные."
                                          << "Стойкие к воздействию электрических токов, напряжения, разрядов."
                                          << "";
    QTest::newRow("property, long dash") << "ГС"
                                         << "ГС — горячая сушка"
                                         << ""
                                         << "";
    QTest::newRow("property, one letter") << "М"
                                          << "М — матовая"
                                          << ""
                                          << "";
    // Matching is case-sensitive, so the lower-case letters of a valid key are not found.
    QTest::newRow("small letters") << "пф" << nf << ""
                                   << "";
    // XC is written here in Latin letters; it looks like a table key but must not match.
    QTest::newRow("Latin look-alikes") << "XC" << nf << ""
                                       << "";
    QTest::newRow("Latin look-alikes, mixed") << "BД" << nf << ""
                                              << "";
    // Only a bare code is looked up: a full designation, two codes, a leading blank or an extra
    // digit each give the not-found line rather than a partial match.
    QTest::newRow("whole designation") << "ПФ-115" << nf << ""
                                       << "";
    QTest::newRow("two codes with blank") << "ПФ 1" << nf << ""
                                          << "";
    QTest::newRow("no group 10") << "10" << nf << ""
                                 << "";
    QTest::newRow("three zeros") << "000" << nf << ""
                                 << "";
    QTest::newRow("leading blank") << " ПФ" << nf << ""
                                   << "";
    QTest::newRow("only a blank") << " " << nf << ""
                                  << "";
    QTest::newRow("Latin M") << "M" << nf << ""
                             << "";
    // A 100,000-character input must still come back as not found.
    QTest::newRow("very long text") << QString(100000, u'Х') << nf << ""
                                    << "";
}

void TestPaint::lookup()
{
    QFETCH(QString, text);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, line3);

    tarvel::testing::checkLinesAnswer(paintLookup(text), line1, line2, line3);
}

void TestPaint::emptyField()
{
    // A null string stands for an empty field, which answers with the prompt message rather than
    // with the not-found line.
    tarvel::testing::checkEmptyFieldAnswer(paintLookup(QString()), QStringLiteral("Введите значение"));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestPaint)
#include "tst_paint.moc"

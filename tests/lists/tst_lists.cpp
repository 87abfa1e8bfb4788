/*
 * Tests the list helpers without a window. Swap rules move an entry's code in front of its name.
 * sortEntries, collationKey and collationCompare must give one case-blind order that uses case
 * only to break ties. SortedEntries::firstWithPrefix returns the first sorted row whose key starts
 * with a prefix's key, or -1 when there is none. A seeded random test checks that the sort and the
 * comparison agree and that firstWithPrefix matches a linear search.
 */
#include "lists/collation.h"
#include "lists/swaprules.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace tarvel;
using namespace tarvel::lists;

class TestLists : public QObject
{
    Q_OBJECT

private slots:
    void swapRules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("swapped");

        // Rules travel through the data table as int and are cast back with SwapRule(rule).
        const int fixed = int(SwapRule::FixedWidth);
        const int hyphen = int(SwapRule::LastHyphen);
        // FixedWidth takes the last six characters as the code and drops the one character before
        // them, whatever it is. The rest becomes the name, so "Орёл*302000" gives "302000-Орёл"
        // and "X123456" gives "123456-". Shorter entries stay unchanged.
        QTest::newRow("fixed: hyphen separator") << fixed << "Москва-101000"
                                                 << "101000-Москва";
        QTest::newRow("fixed: blank separator dropped") << fixed << "Тула 300000"
                                                        << "300000-Тула";
        QTest::newRow("fixed: any separator dropped") << fixed << "Орёл*302000"
                                                      << "302000-Орёл";
        QTest::newRow("fixed: hyphenated name") << fixed << "Горно-Алтайск-649000"
                                                << "649000-Горно-Алтайск";
        QTest::newRow("fixed: exactly seven") << fixed << "X123456"
                                              << "123456-";
        QTest::newRow("fixed: too short stays") << fixed << "123456"
                                                << "123456";
        QTest::newRow("fixed: empty stays") << fixed << ""
                                            << "";
        // LastHyphen splits at the last hyphen only and keeps blanks on both sides, as the rows
        // show. "Старый Оскол - 4725" gives " 4725-Старый Оскол ", and an entry without a hyphen
        // stays as it is.
        QTest::newRow("hyphen: simple") << hyphen << "Абакан-3902"
                                        << "3902-Абакан";
        QTest::newRow("hyphen: only the last splits") << hyphen << "Горно-Алтайск-38822"
                                                      << "38822-Горно-Алтайск";
        QTest::newRow("hyphen: at the end") << hyphen << "Тверь-"
                                            << "-Тверь";
        QTest::newRow("hyphen: at the start") << hyphen << "-495"
                                              << "495-";
        QTest::newRow("hyphen: none stays") << hyphen << "Без кода"
                                            << "Без кода";
        QTest::newRow("hyphen: empty stays") << hyphen << ""
                                             << "";
        QTest::newRow("blanks kept") << hyphen << "Старый Оскол - 4725"
                                     << " 4725-Старый Оскол ";
    }

    void swapRules()
    {
        QFETCH(int, rule);
        QFETCH(QString, entry);
        QFETCH(QString, swapped);
        QCOMPARE(applySwapRule(SwapRule(rule), entry), swapped);
    }

    void collationOrder()
    {
        // In the expected order the hyphen comes first. Digits compare character by character, so
        // "102-x" precedes "1021-x" and "103-x". Latin comes before Cyrillic. "АБВ" precedes the
        // two "абв" as a case tie-break. ё follows the е words and precedes ж, with ё and Ё
        // compared case-blind ("ёж" before "Ёлка").
        QStringList entries{"яблоко", "Ёлка",   "еда",   "Жук",   "абв",    "АБВ", "zebra", "Apple",
                            "123",    "1021-x", "102-x", "103-x", "-дефис", "ель", "ёж",    "абв"};
        sortEntries(entries);
        const QStringList expected{"-дефис", "102-x", "1021-x", "103-x", "123", "Apple", "zebra", "АБВ",
                                   "абв",    "абв",   "еда",    "ель",   "ёж",  "Ёлка",  "Жук",   "яблоко"};
        QCOMPARE(entries, expected);
    }

    void collationIsCaseBlind()
    {
        QVERIFY(collationKey(u"МОСКВА") == collationKey(u"москва"));
        QVERIFY(collationKey(u"Ё") == collationKey(u"ё"));
        // The keys are equal, but the comparison is non-zero, so case still separates the two. The
        // two lines after it show that letter order comes before case: б follows А, and Я follows
        // ё.
        QVERIFY(collationCompare(u"Москва", u"москва") != 0); // still a total order
        QVERIFY(collationCompare(u"б", u"А") > 0);
        QVERIFY(collationCompare(u"Я", u"ё") > 0);
    }

    // The list sort keys characters differently from collationCompare; both must give
    // one order, also for letters outside the Russian and Latin alphabets, case pairs
    // and names that agree in their first characters.
    void sortAgreesWithCompare()
    {
        // The fixed seed makes the 5000 entries the same on every run. Two out of three start with
        // "Андр" to force shared prefixes. bounded(9) adds 0 to 8 characters taken from Russian,
        // Latin, other Cyrillic letters, punctuation, € and NUL.
        const QString alphabet = QStringLiteral("аАбёЁеЕжяЯ-1 0zZaé€әӘ«»ЎўІі\u0000");
        QRandomGenerator rng(7);
        QStringList entries;
        for (int i = 0; i < 5000; ++i) {
            QString e = i % 3 ? QStringLiteral("Андр") : QString();
            const int length = rng.bounded(9);
            for (int k = 0; k < length; ++k)
                e += alphabet[rng.bounded(int(alphabet.size()))];
            entries << e;
        }
        QStringList sorted = entries;
        sortEntries(sorted);
        QCOMPARE(sorted.size(), entries.size());
        // Each neighbouring pair must be in order by collationCompare.
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY2(collationCompare(sorted[i - 1], sorted[i]) <= 0, qPrintable(sorted[i - 1] + " / " + sorted[i]));
        // Sorting both lists the same way compares them as multisets.
        std::sort(entries.begin(), entries.end());
        QStringList again = sorted;
        std::sort(again.begin(), again.end());
        QCOMPARE(again, entries); // nothing lost or doubled

        const SortedEntries s = sortedEntries(sorted);
        for (const QString &prefix :
             {QStringLiteral("андр"), QStringLiteral("АНДРЁ"), QStringLiteral("әӘ"), QStringLiteral("€")}) {
            // firstWithPrefix must agree with a linear scan for the first key that starts with the
            // prefix's key, or give -1 when no entry matches.
            const qsizetype row = s.firstWithPrefix(prefix);
            const auto first = std::find_if(s.texts.begin(), s.texts.end(), [&](const QString &t) {
                return collationKey(t).startsWith(collationKey(prefix));
            });
            QCOMPARE(row, first == s.texts.end() ? qsizetype(-1) : qsizetype(first - s.texts.begin()));
        }
    }

    void prefixSearch_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("row");

        // Sorted: Абакан, Москва, Москва, Мурманск, Тула
        QTest::newRow("exact start") << "Мос" << 1;
        QTest::newRow("case blind") << "мОС" << 1;
        QTest::newRow("first of duplicates") << "Москва" << 1;
        QTest::newRow("longer than any") << "Москвария" << -1;
        QTest::newRow("between entries") << "Мп" << -1;
        QTest::newRow("last") << "Т" << 4;
        QTest::newRow("past the end") << "Я" << -1;
        QTest::newRow("first") << "а" << 0;
    }

    void prefixSearch()
    {
        QFETCH(QString, prefix);
        QFETCH(int, row);
        // The input is unsorted and contains "Москва" twice. "Москвария" is longer than any entry,
        // and "Мп" falls between "Москва" and "Мурманск", so both give -1.
        const SortedEntries s = sortedEntries({"Тула", "Москва", "Мурманск", "Абакан", "Москва"});
        QCOMPARE(s.texts, (QStringList{"Абакан", "Москва", "Москва", "Мурманск", "Тула"}));
        QCOMPARE(s.firstWithPrefix(prefix), qsizetype(row));
    }
};

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestLists)
#include "tst_lists.moc"

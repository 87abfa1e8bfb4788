#include "lookups/additives.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace tarvel::lookups;

namespace {

// Table strings are UTF-16 pointers that may be null. A null pointer becomes an empty QString, so
// unnamed entries can be compared and put in sets without a null check at each use.
QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

} // namespace

class TestAdditives : public QObject
{
    Q_OBJECT
private slots:
    void tableShape();
    void classSizes_data();
    void classSizes();
    void entriesWithoutOwnName();
    void groups();
    void lookup_data();
    void lookup();
};

void TestAdditives::tableShape()
{
    const auto table = additiveTable();
    // The 121 entries, 15 hazard texts and 107 names checked here pin the table exactly. Adding or
    // removing an entry changes these counts together with the classSizes rows.
    QCOMPARE(table.size(), std::size_t(121));
    QSet<int> numbers;
    QSet<QString> hazards;
    int named = 0;
    for (const Additive &a : table) {
        // A duplicate number fails at once, and the failure message is that number.
        QVERIFY2(!numbers.contains(a.number), qPrintable(QString::number(a.number)));
        numbers.insert(a.number);
        // The hazard may never be null; only the name may be.
        QVERIFY(a.hazard);
        hazards.insert(text(a.hazard));
        // A name of exactly one blank counts as unnamed, and any other name must hold more than
        // whitespace. This gives 121 − 11 null names − 3 blank names = 107.
        if (a.name && text(a.name) != u" ") {
            QVERIFY2(!text(a.name).trimmed().isEmpty(), qPrintable(QString::number(a.number)));
            ++named;
        }
        // Only 1105 lies outside every group and brings its own line 3.
        QCOMPARE(a.ownGroup != nullptr, a.number == 1105);
    }
    // classSizes covers 12 of these 15 texts with 118 entries in all. That leaves 3 texts for the
    // remaining 3 entries, so each of those texts occurs exactly once.
    QCOMPARE(hazards.size(), 15);
    QCOMPARE(named, 107);
}

void TestAdditives::classSizes_data()
{
    QTest::addColumn<QString>("hazard");
    QTest::addColumn<int>("count");

    // The hazard texts are compared as whole strings. "Опасен" and "Опасный" are different
    // classes, and so are "Опасный" and "Очень опасный".
    QTest::newRow("digestion") << "Нарушает пищеварение" << 31;
    QTest::newRow("hazardous") << "Опасный" << 20;
    QTest::newRow("carcinogen") << "Канцероген" << 20;
    QTest::newRow("banned") << "Запрещен" << 13;
    QTest::newRow("doubtful") << "Сомнителен" << 11;
    QTest::newRow("skin") << "Нарушает функции кожи" << 6;
    QTest::newRow("dangerous") << "Опасен" << 4;
    QTest::newRow("rash") << "Вызывает сыпь" << 4;
    QTest::newRow("hypertension") << "Противопоказан при гипертонии" << 3;
    QTest::newRow("very hazardous") << "Очень опасный" << 3;
    QTest::newRow("cholesterol") << "Содержит много холестерина" << 2;
    // The leading blank is part of the stored text, and the lookup row for 220 shows it is
    // returned untrimmed.
    QTest::newRow("vitamin B1, leading blank") << " Разрушает витамин B1" << 1;
}

void TestAdditives::classSizes()
{
    QFETCH(QString, hazard);
    QFETCH(int, count);
    int found = 0;
    for (const Additive &a : additiveTable())
        found += text(a.hazard) == hazard;
    QCOMPARE(found, count);
}

void TestAdditives::entriesWithoutOwnName()
{
    // 11 null names plus 3 blank names account for the 14 entries that tableShape leaves out of
    // the named count.
    const QSet<int> none{105, 106, 111, 126, 130, 161, 191, 271, 453, 455, 456};
    const QSet<int> blank{454, 502, 510};
    for (const Additive &a : additiveTable()) {
        // The check runs both ways: the name is null for these numbers and for no others.
        QCOMPARE(a.name == nullptr, none.contains(a.number));
        // Only the three numbers in blank hold a name of exactly one blank.
        QCOMPARE(a.name && text(a.name) == u" ", blank.contains(a.number));
    }
}

void TestAdditives::groups()
{
    const auto g = additiveGroups();
    // Each range's upper end must lie strictly below the next range's lower end. The ranges are
    // therefore ascending and disjoint, and a number falls in at most one group.
    QCOMPARE(g.size(), std::size_t(7));
    for (std::size_t i = 1; i < g.size(); ++i)
        QVERIFY(g[i - 1].to < g[i].from);
    // The stabilisers' group starts with a Latin c.
    QCOMPARE(text(g[3].text).at(9), QChar(u'c'));
}

void TestAdditives::lookup_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");

    const QString dyes = QStringLiteral("Группа - красители");
    const QString stabilisers = QStringLiteral("Группа - cтабилизаторы, загустители");
    const QString foam = QStringLiteral("Группа - пеногасители");

    QTest::newRow("102") << "102"
                         << ""
                         << "Опасен"
                         << "Тартразин" << dyes;
    // Leading zeros, trailing letters and a leading blank are all ignored, so "0102", "102abc" and
    // " 102" all give entry 102.
    QTest::newRow("0102") << "0102"
                          << ""
                          << "Опасен"
                          << "Тартразин" << dyes;
    QTest::newRow("102abc") << "102abc"
                            << ""
                            << "Опасен"
                            << "Тартразин" << dyes;
    QTest::newRow("leading blank") << " 102"
                                   << ""
                                   << "Опасен"
                                   << "Тартразин" << dyes;
    QTest::newRow("123") << "123"
                         << ""
                         << "Очень опасен, запрещен"
                         << "Амарант" << dyes;
    // As with 102abc, the trailing letter is dropped, so entry 160 answers. Its hazard text names
    // the sub-number itself.
    QTest::newRow("160A") << "160A"
                          << ""
                          << "160A-Опасен"
                          << "Каротины: b -каротин синтетический, экстракты натуральных каротинов" << dyes;
    QTest::newRow("220") << "220"
                         << ""
                         << " Разрушает витамин B1"
                         << "Диоксид серы"
                         << "Группа - консерванты";
    QTest::newRow("330") << "330"
                         << ""
                         << "Канцероген"
                         << "Лимонная кислота"
                         << "Группа - антиокислители";
    QTest::newRow("450") << "450"
                         << ""
                         << "Нарушает пищеварение, 450A-Опасен"
                         << "Пирофосфаты" << stabilisers;
    // The name starts with a Latin T and is returned exactly as stored.
    QTest::newRow("451 Latin T") << "451"
                                 << ""
                                 << "Нарушает пищеварение"
                                 << "Tрифосфаты" << stabilisers;
    // A blank name comes back as a single blank and is not trimmed to empty.
    QTest::newRow("454 blank name") << "454"
                                    << ""
                                    << "Нарушает пищеварение"
                                    << " " << stabilisers;
    QTest::newRow("105 no name") << "105"
                                 << ""
                                 << "Запрещен"
                                 << "" << dyes;
    QTest::newRow("527") << "527"
                         << ""
                         << "Очень опасный"
                         << "Гидроксид аммония"
                         << "Группа - эмульгаторы (создают однородную смесь)";
    QTest::newRow("620") << "620"
                         << ""
                         << "Опасный"
                         << "Глутаминовая кислота"
                         << "Группа - усилители вкуса и аромата";
    QTest::newRow("907") << "907"
                         << ""
                         << "Вызывает сыпь"
                         << "Воск микрокристаллический" << foam;
    QTest::newRow("954") << "954"
                         << ""
                         << "Канцероген"
                         << "Сахарин и его натриевые, калиевые и кальциевые соли" << foam;
    QTest::newRow("1105 own group") << "1105"
                                    << ""
                                    << "Нарушает функции кожи"
                                    << "Лизоцим"
                                    << "Консервант";
    QTest::newRow("199 group only") << "199"
                                    << ""
                                    << "НЕ НАЙДЕН!"
                                    << "" << dyes;
    QTest::newRow("700 nothing") << "700"
                                 << ""
                                 << "НЕ НАЙДЕН!"
                                 << ""
                                 << "";
    // Both ends of a range are included: 100 and 999 get a group, while 899 just below 900 gets
    // none.
    QTest::newRow("999 upper end") << "999"
                                   << ""
                                   << "НЕ НАЙДЕН!"
                                   << "" << foam;
    QTest::newRow("100 lower end") << "100"
                                   << ""
                                   << "НЕ НАЙДЕН!"
                                   << "" << dyes;
    QTest::newRow("400 lower end, an entry") << "400"
                                             << ""
                                             << "Опасный"
                                             << "Альгиновая кислота" << stabilisers;
    QTest::newRow("900 lower end") << "900"
                                   << ""
                                   << "НЕ НАЙДЕН!"
                                   << "" << foam;
    QTest::newRow("899 just below") << "899"
                                    << ""
                                    << "НЕ НАЙДЕН!"
                                    << ""
                                    << "";
    // A number too large for a double is not found; it is not rejected as bad input.
    QTest::newRow("too large for a double") << QString(400, u'9') << ""
                                            << "НЕ НАЙДЕН!"
                                            << ""
                                            << "";
    // The parsed value keeps its fraction. 102.5 matches no entry but lies inside the dyes range,
    // while 199.5 lies past that range's end and gets no group.
    QTest::newRow("102.5 fraction") << "102.5"
                                    << ""
                                    << "НЕ НАЙДЕН!"
                                    << "" << dyes;
    QTest::newRow("199.5 between ranges") << "199.5"
                                          << ""
                                          << "НЕ НАЙДЕН!"
                                          << ""
                                          << "";
    // A negative number passes the input check and is simply not found.
    QTest::newRow("negative") << "-102"
                              << ""
                              << "НЕ НАЙДЕН!"
                              << ""
                              << "";
    QTest::newRow("1000 no group") << "1000"
                                   << ""
                                   << "НЕ НАЙДЕН!"
                                   << ""
                                   << "";
    // Only the rows with a message reach the early return in lookup. Zero and text of only blanks
    // are rejected, although a blank before digits is accepted.
    QTest::newRow("empty") << ""
                           << "Введите значение маркировки"
                           << ""
                           << ""
                           << "";
    QTest::newRow("Latin E102") << "E102"
                                << "Неверно введена маркировка"
                                << ""
                                << ""
                                << "";
    QTest::newRow("Cyrillic Е102") << "Е102"
                                   << "Неверно введена маркировка"
                                   << ""
                                   << ""
                                   << "";
    QTest::newRow("zero") << "0"
                          << "Неверно введена маркировка"
                          << ""
                          << ""
                          << "";
    QTest::newRow("only blanks") << "  "
                                 << "Неверно введена маркировка"
                                 << ""
                                 << ""
                                 << "";
}

void TestAdditives::lookup()
{
    QFETCH(QString, input);
    QFETCH(QString, message);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, line3);

    // None of these rows gives a message before the lines.
    const tarvel::base::Answer a = additiveLookup(input);
    QVERIFY(a.messagesBefore.isEmpty());
    if (!message.isEmpty()) {
        // Bad input leaves every line as it was.
        QCOMPARE(a.messagesAfter, QStringList{message});
        for (const auto &line : a.lines)
            QVERIFY(!line.has_value());
        return;
    }
    QVERIFY(a.messagesAfter.isEmpty());
    for (const auto &line : a.lines)
        QVERIFY(line.has_value());
    QCOMPARE(a.line(1), line1);
    QCOMPARE(a.line(2), line2);
    QCOMPARE(a.line(3), line3);
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestAdditives)
#include "tst_additives.moc"

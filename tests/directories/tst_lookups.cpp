// The country telephone-code and time-difference lookups and their built-in tables.
#include "directories/countrycodes.h"
#include "directories/oblasts.h"
#include "directories/timedifferences.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tarvel::directories;

// Qt Test runs each slot as a test, and a slot with a matching "_data" slot runs once per row that
// slot adds.
class TestLookups : public QObject
{
    Q_OBJECT
private slots:
    void countryCode_data();
    void countryCode();
    void countryTablesAgree();
    void codeAnswersNameTheirCountries_data();
    void codeAnswersNameTheirCountries();
    void timeDifference_data();
    void timeDifference();
    void timeTablesAgree();
    void oblasts();
};

// Each row gives the typed input and the three lines expected back. An empty string stands for a
// line left blank. Trailing blanks in the expected text are part of the answer and must match
// exactly. The rows show the lookup is an exact match: it does no trimming, does not fold case and
// does not strip a "+" or a leading zero.
void TestLookups::countryCode_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::addColumn<QString>("m3");
    // A code shared by several countries answers one line per country, here all three lines.
    QTest::newRow("7: three countries") << "7"
                                        << "Россия 7"
                                        << "Казахстан 7"
                                        << "Таджикистан 7";
    QTest::newRow("1: two countries") << "1"
                                      << "Канада 1"
                                      << "США 1"
                                      << "";
    // Some answer lines name several countries at once, parted by commas.
    QTest::newRow("1809: country groups") << "1809"
                                          << "Антигуа и Барбуда, Багамские о-ва, Гренада "
                                          << "Виргинские о-ва, Доминиканская рес., Ямайка"
                                          << "Каймановы о-ва, Пуэрто-Рико, Тринидад и Тобаго ";
    QTest::newRow("672: two countries on one line") << "672"
                                                    << "Австралийская Антарктическая терpитория 672 "
                                                    << "Норфолк,о. 672, Кокос,о. 672  "
                                                    << "Тимор 672 ";
    // The second line is only answer text: the "second line of 82" row shows that it misses when
    // typed as a key.
    QTest::newRow("82: a name that is no key") << "82"
                                               << "Южная Коpея 82 "
                                               << "Корейская Республика Южная Корея 82"
                                               << "";
    QTest::newRow("297: parentheses dropped") << "297"
                                              << "АрубаНид,о. 297 "
                                              << ""
                                              << "";
    QTest::newRow("689") << "689"
                         << "Французская Полинезия Папеэте 689 "
                         << ""
                         << "";
    QTest::newRow("single country by code") << "20"
                                            << "Египет 20 "
                                            << ""
                                            << "";
    QTest::newRow("39549") << "39549"
                           << "Сан-Марино 39549 "
                           << ""
                           << "";
    QTest::newRow("Сан-Марино") << "Сан-Марино"
                                << "Сан-Марино 39549 "
                                << ""
                                << "";
    QTest::newRow("США") << "США"
                         << "США 1 "
                         << ""
                         << "";
    QTest::newRow("Куба") << "Куба"
                          << "Куба 53 "
                          << ""
                          << "";
    QTest::newRow("Мексика") << "Мексика"
                             << "Мексика 52 "
                             << ""
                             << "";
    // A name key answers only its own line, even when its code is shared with other countries.
    QTest::newRow("shared code, own line only") << "Казахстан"
                                                << "Казахстан 7"
                                                << ""
                                                << "";
    QTest::newRow("95: two spellings of one country") << "95"
                                                      << "Мианмар 95 "
                                                      << "Мьянма 95"
                                                      << "";
    // Typing the name gives only the name key's own line, not the code's two lines.
    QTest::newRow("Мьянма by name, own line only") << "Мьянма"
                                                   << "Мьянма 95 "
                                                   << ""
                                                   << "";
    // The key holds Latin letters that look like Cyrillic ones, so it matches only when typed with
    // those same letters. The Cyrillic spelling in the "Андорра in Cyrillic" row misses.
    QTest::newRow("Latin p in the key") << "Андоppа"
                                        << "Андоppа 33628"
                                        << ""
                                        << "";
    QTest::newRow("key without parentheses") << "Аруба Нид, о."
                                             << "Аруба Нид, о. 297 "
                                             << ""
                                             << "";
    QTest::newRow("Гуам key, line written otherwise") << "Гуам, о.США"
                                                      << "Гуам,о.США 671 "
                                                      << ""
                                                      << "";
    QTest::newRow("Французская Полинезия key") << "Французская Полинезия Папеэте"
                                               << "Французская Полинезия Папеэте 689 "
                                               << ""
                                               << "";
    // Every miss answers this marker on line one and leaves lines two and three empty.
    const QString nf = QStringLiteral("НЕ НАЙДЕН!");
    QTest::newRow("leading plus") << "+7" << nf << ""
                                  << "";
    QTest::newRow("leading zero") << "07" << nf << ""
                                  << "";
    QTest::newRow("leading blank") << " 7" << nf << ""
                                   << "";
    QTest::newRow("trailing blank") << "7 " << nf << ""
                                    << "";
    QTest::newRow("small letters") << "канада" << nf << ""
                                   << "";
    QTest::newRow("Андорра in Cyrillic") << "Андорра" << nf << ""
                                         << "";
    QTest::newRow("Коста-Рика in Cyrillic") << "Коста-Рика" << nf << ""
                                            << "";
    QTest::newRow("Южная Корея in Cyrillic") << "Южная Корея" << nf << ""
                                             << "";
    QTest::newRow("Йеменская Арабская Республика in Cyrillic") << "Йеменская Арабская Республика" << nf << ""
                                                               << "";
    QTest::newRow("Центральноафриканская Республика in Cyrillic") << "Центральноафриканская Республика" << nf << ""
                                                                  << "";
    QTest::newRow("Австралийская Антарктическая территория in Cyrillic")
        << "Австралийская Антарктическая территория" << nf << ""
        << "";
    QTest::newRow("Latin P in the key") << "Центральноафриканская Pеспублика"
                                        << "Центральноафриканская Pеспублика 236 "
                                        << ""
                                        << "";
    // The list's spelling with parentheses is not a key. The key without them answers instead.
    QTest::newRow("Гуам as listed") << "Гуам,о.(США)" << nf << ""
                                    << "";
    QTest::newRow("Аруба as listed") << "Аруба(Нид),о." << nf << ""
                                     << "";
    QTest::newRow("second line of 82") << "Корейская Республика Южная Корея" << nf << ""
                                       << "";
    // A blank-only input is not trimmed to nothing. It simply misses.
    QTest::newRow("blanks only") << "   " << nf << ""
                                 << "";
}

// The answer's line(1) to line(3) are compared with the columns m1 to m3, so an unused line must
// equal an empty string.
void TestLookups::countryCode()
{
    QFETCH(QString, input);
    const tarvel::base::Answer a = lookupCountryCode(input);
    QTEST(a.line(1), "m1");
    QTEST(a.line(2), "m2");
    QTEST(a.line(3), "m3");
}

// Cross-checks the lookup table against the country list. The rows hold the code keys first and
// then one name key per list entry, in list order.
void TestLookups::countryTablesAgree()
{
    const auto rows = countryCodeRows();
    // The count is 203 code rows followed by 227 name rows, and the name rows match the 227 list
    // entries one to one.
    QCOMPARE(rows.size(), size_t(203 + 227));
    const QStringList list = countryList();
    QCOMPARE(list.size(), 227);

    // Code keys: plain decimal digits, strictly ascending by value.
    const QRegularExpression digits(QStringLiteral("^[1-9][0-9]*$"));
    QSet<QString> codeKeys;
    // Only the first 203 rows are code keys. The name rows are checked in the next loop.
    for (size_t i = 0; i < 203; ++i) {
        const QString key = rows[i].key;
        QVERIFY2(digits.match(key).hasMatch(), qPrintable(key));
        // The order is compared by numeric value, not by string, so "7" must come before "20" even
        // though "20" sorts first as text. Because the comparison is strict, it also rejects a
        // duplicate code key.
        if (i > 0)
            QVERIFY2(rows[i - 1].key.toLongLong() < key.toLongLong(), qPrintable(key));
        codeKeys.insert(key);
    }

    // Every list entry is "name (code)", perhaps with one trailing blank; its code is a
    // code key, and its name key (list order) answers with that code.
    const QRegularExpression entry(QStringLiteral("^(.+) \\(([0-9]+)\\)( ?)$"));
    // Collects every code the list cites. The check after the loop requires this set to equal the
    // code keys, so no code is uncited and no cited code lacks a row.
    QSet<QString> listedCodes;
    // Seeded with the code keys, so a name key that repeats a code key or an earlier name key
    // fails the check below.
    QSet<QString> allKeys = codeKeys;
    QSet<QString> renamed;
    // Counts the entries whose pattern capture 3 (the optional trailing blank) is present.
    int withBlank = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QRegularExpressionMatch m = entry.match(list[i]);
        QVERIFY2(m.hasMatch(), qPrintable(list[i]));
        const QString code = m.captured(2);
        listedCodes.insert(code);
        withBlank += m.captured(3).isEmpty() ? 0 : 1;
        // List entry i pairs with row 203 + i, so reordering either table breaks this pairing.
        const ResultRow &nameRow = rows[size_t(203 + i)];
        const QString key = nameRow.key;
        QVERIFY2(!allKeys.contains(key), qPrintable(key));
        allKeys.insert(key);
        // The single answer line, once trimmed, must end in a blank and the listed code. For
        // example, "Египет 20 " trims to "Египет 20", which ends in " 20".
        QVERIFY2(nameRow.lines[0].trimmed().endsWith(u' ' + code), qPrintable(key));
        // Name rows answer only one line. Their second and third lines must be null, not merely
        // empty.
        QVERIFY(nameRow.lines[1].isNull() && nameRow.lines[2].isNull());
        if (key != m.captured(1))
            renamed.insert(key);
        // A code of one country names it as listed (six codes drop the parentheses).
        const tarvel::base::Answer byCode = lookupCountryCode(code);
        // Every listed code, looked up by itself, must answer something other than the not-found
        // marker.
        QVERIFY2(byCode.line(1) != QStringLiteral("НЕ НАЙДЕН!"), qPrintable(code));
    }
    QCOMPARE(listedCodes, codeKeys);
    // Ten name keys are written otherwise than the list writes the name.
    const QSet<QString> expectedRenamed = {QStringLiteral("Антильские о-ва Нидерландские"),
                                           QStringLiteral("Аомынь Макао"),
                                           QStringLiteral("Аруба Нид, о."),
                                           QStringLiteral("Виргинские о-ва Брит"),
                                           QStringLiteral("Виргинские о-ва США"),
                                           QStringLiteral("Гуам, о.США"),
                                           QStringLiteral("Нар. Демок. Респуб. Йемен"),
                                           QStringLiteral("Объединен. Араб. Эмираты"),
                                           QStringLiteral("Самоа США"),
                                           QStringLiteral("Французская Полинезия Папеэте")};
    QCOMPARE(renamed, expectedRenamed);
    // Of the 227 entries, 187 end in the trailing blank and the other 40 do not.
    QCOMPARE(withBlank, 187);
    // The first entry is written with a Latin "p" inside the Cyrillic word.
    QCOMPARE(list.first(), QStringLiteral("Австралийская Антарктическая терpитория (672)"));
    QVERIFY(list.contains(QStringLiteral("Австралия (61) ")));

    // Exactly six names carry Latin look-alike letters.
    int latin = 0;
    // Starts at 203 so that only name keys are scanned. A key counts once however many ASCII
    // letters it holds.
    for (size_t i = 203; i < rows.size(); ++i)
        latin += rows[i].key.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) ? 1 : 0;
    QCOMPARE(latin, 6);
}

// Groups the list's entry names by numeric code in a QMap, so rows come in ascending code order
// and each code carries all its names in list order. Two codes carry known exceptions: code 1809
// leaves one country unnamed, and code 82 shows a line that names no listed country.
void TestLookups::codeAnswersNameTheirCountries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("names");     // the countries the list gives this code
    QTest::addColumn<QStringList>("unnamed");   // of those, left out of the answer
    QTest::addColumn<QStringList>("strangers"); // named in the answer, not in the list
    QMap<qlonglong, QStringList> byCode;
    // The pattern drops the optional trailing blank. The name capture keeps the parentheses as the
    // list writes them.
    static const QRegularExpression entry(QStringLiteral("^(.+) \\(([0-9]+)\\) ?$"));
    for (const QString &e : countryList()) {
        const QRegularExpressionMatch m = entry.match(e);
        QVERIFY2(m.hasMatch(), qPrintable(e));
        byCode[m.captured(2).toLongLong()] << m.captured(1);
    }
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        const QString code = QString::number(it.key());
        QStringList unnamed, strangers;
        if (code == u"1809")
            unnamed << QStringLiteral("Доминика");
        if (code == u"82")
            strangers << QStringLiteral("Корейская Республика Южная Корея 82");
        // Each row is named by its code, so a failure message shows which code failed.
        QTest::newRow(qPrintable(code)) << code << it.value() << unnamed << strangers;
    }
}

// The answer to a code names every country the list gives that code, and no other: a
// country's code changed without its code's answer shows here. A name may stand without
// its parentheses or blanks, or cut short at a dot ("Доминиканская рес." for
// "Доминиканская респуб."); several may share a line.
void TestLookups::codeAnswersNameTheirCountries()
{
    QFETCH(QString, code);
    QFETCH(QStringList, names);
    QFETCH(QStringList, unnamed);
    QFETCH(QStringList, strangers);
    // The listed name a part of a line stands for, or an empty string.
    const auto nameOf = [&](QString part) {
        // Trims the part, drops a trailing blank plus code, drops a trailing dot, and removes all
        // blanks. It then looks for a listed name that, with parentheses and blanks removed,
        // starts with what is left. For example, "АрубаНид,о. 297 " becomes "АрубаНид,о", which is
        // a prefix of "АрубаНид,о." from "Аруба(Нид),о.".
        part = part.trimmed();
        if (part.endsWith(u' ' + code))
            part.chop(code.size() + 1);
        // Dropping the dot lets a cut-short name match. "Доминиканская рес." becomes
        // "Доминиканскаярес", a prefix of "Доминиканскаяреспуб.".
        if (part.endsWith(u'.'))
            part.chop(1);
        part.remove(u' ');
        for (const QString &name : names)
            if (QString(name).remove(u'(').remove(u')').remove(u' ').startsWith(part))
                return name;
        return QString();
    };
    const tarvel::base::Answer a = lookupCountryCode(code);
    QStringList named, foreign;
    // Walks all three answer lines. A line that is missing or empty names nothing and is skipped.
    for (const std::optional<QString> &shown : a.lines) {
        const QString line = shown.value_or(QString());
        if (line.isEmpty())
            continue;
        // A line names one country ("Реюньон, остров") or several, parted by commas.
        const QStringList parts = nameOf(line).isEmpty() ? line.split(QStringLiteral(", ")) : QStringList{line};
        for (const QString &part : parts) {
            const QString name = nameOf(part);
            if (name.isEmpty())
                foreign << part.trimmed();
            else
                named << name;
        }
    }
    QCOMPARE(foreign, strangers);
    // Each listed name must be named exactly when it is not marked unnamed. The "!=" between the
    // two booleans fails both a missing name and an unexpected one.
    for (const QString &name : names)
        QVERIFY2(named.contains(name) != unnamed.contains(name), qPrintable(name));
}

// Each row gives the typed city and the single expected answer line, padding blanks included.
void TestLookups::timeDifference_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("m1");
    const QString nf = QStringLiteral("НЕ НАЙДЕН!");
    QTest::newRow("Москва") << "Москва"
                            << "Москва  0         ";
    QTest::newRow("Калининград") << "Калининград"
                                 << "Калининград  -1";
    QTest::newRow("Астрахань") << "Астрахань"
                               << "Астрахань  0 ";
    QTest::newRow("Алм-Ата") << "Алм-Ата"
                             << "Алм-Ата  +3";
    QTest::newRow("Благовещенск") << "Благовещенск"
                                  << "Благовещенск  +6";
    // The answer says +3 here, while the list shows +4 for this city (see timeTablesAgree).
    QTest::newRow("Барнаул answers +3") << "Барнаул"
                                        << "Барнаул  +3         ";
    QTest::newRow("Томск answers +3") << "Томск"
                                      << "Томск  +3        ";
    QTest::newRow("Петропавловск-Камчатский") << "Петропавловск-Камчатский"
                                              << "Петропавловск-Камчатский  +9";
    // Lookup is exact: blanks around the name and any change of letter case make it miss.
    QTest::newRow("leading blank") << " Астрахань" << nf;
    QTest::newRow("two leading blanks") << "  Москва" << nf;
    QTest::newRow("trailing blank") << "Алм-Ата " << nf;
    QTest::newRow("small letters") << "москва" << nf;
    QTest::newRow("capitals") << "МОСКВА" << nf;
    QTest::newRow("blanks only") << "   " << nf;
}

// Lines two and three must be present but hold an empty string. A missing (nullopt) line fails the
// comparison.
void TestLookups::timeDifference()
{
    QFETCH(QString, input);
    const tarvel::base::Answer a = lookupTimeDifference(input);
    QTEST(a.line(1), "m1");
    QCOMPARE(a.lines[1], std::optional<QString>(QString()));
    QCOMPARE(a.lines[2], std::optional<QString>(QString()));
}

// Checks that the time rows and the displayed list agree entry by entry: list line i shows row i.
void TestLookups::timeTablesAgree()
{
    const auto rows = timeRows();
    const QStringList list = timeList();
    QCOMPARE(rows.size(), size_t(130));
    QCOMPARE(list.size(), 130);
    // An answer is the key, two blanks, an offset of 0, -1 or +1 to +9, and at most 25 trailing
    // blanks. The key must start with a non-blank. For example, "Москва  0         " captures
    // "Москва" and "0".
    const QRegularExpression answer(QStringLiteral("^(\\S.*)  (0|-1|\\+[1-9]) {0,25}$"));
    int blagoveshchensk = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString key = QString::fromUtf16(rows[i].key);
        const QString text = rows[i].answer;
        const QRegularExpressionMatch m = answer.match(text);
        QVERIFY2(m.hasMatch() && m.captured(1) == key, qPrintable(text));
        // This key occurs in two rows. The count below requires exactly two, so duplicate keys are
        // expected in this table.
        blagoveshchensk += key == QStringLiteral("Благовещенск") ? 1 : 0;
        // The list shows every row's answer, except two cities one hour further ahead.
        if (key == QStringLiteral("Барнаул") || key == QStringLiteral("Томск")) {
            QCOMPARE(m.captured(2), QStringLiteral("+3"));
            // The list line must start with the key followed by "  +4", one hour ahead of the
            // row's answer.
            QVERIFY2(list[qsizetype(i)].startsWith(key + QStringLiteral("  +4")), qPrintable(list[qsizetype(i)]));
        } else {
            QCOMPARE(list[qsizetype(i)], text);
        }
    }
    QCOMPARE(blagoveshchensk, 2);
    // The exact list text, trailing padding included, is pinned for both cities.
    QVERIFY(list.contains(QStringLiteral("Барнаул  +4         ")));
    QVERIFY(list.contains(QStringLiteral("Томск  +4        ")));
}

void TestLookups::oblasts()
{
    // Top to bottom the chooser reads 1, 2, 3, 4, 6, 5, 7: the fifth button from the top
    // opens t6, the sixth t5 (the chooser's test checks that the buttons stand in this order).
    const auto all = tarvel::directories::oblasts();
    QList<int> numbers;
    for (const Oblast &o : all) {
        numbers.append(o.number);
        // Each file is a backslash, the letter "t", the number and ".tdb". The doubled backslash
        // makes this a literal backslash, not a tab.
        QCOMPARE(QString::fromUtf16(o.file), QStringLiteral("\\t%1.tdb").arg(o.number));
        // The lookup must return a reference into the same table, checked by address, so returning
        // a copy would fail here.
        QCOMPARE(&oblastByNumber(o.number), &o);
    }
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 6, 5, 7}));
    // Position 4 holds oblast 6 and position 5 holds oblast 5. Their button names do not follow
    // their numbers: oblast 6 uses Command6 and oblast 5 uses Command4.
    QCOMPARE(QString::fromUtf16(all[4].caption), QStringLiteral("Саратовская область"));
    QCOMPARE(QString::fromUtf16(all[4].button), QStringLiteral("Command6"));
    QCOMPARE(QString::fromUtf16(all[5].caption), QStringLiteral("Свердловская область"));
    QCOMPARE(QString::fromUtf16(all[5].button), QStringLiteral("Command4"));
    // The lookup goes by number, not position: number 5 resolves to the entry at position 5.
    QCOMPARE(QString::fromUtf16(oblastByNumber(5).file), QStringLiteral("\\t5.tdb"));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestLookups)
#include "tst_lookups.moc"

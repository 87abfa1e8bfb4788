// The stored plate-code lists: sizes, the codes each group must hold, and agreement of
// the two lists of every group entry by entry.

#include "vehicles/platecodes.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tarvel::vehicles;

namespace {

// A text reduced to what both entries of a code must share: letters and digits, without
// letter case, the Cyrillic capitals that look Latin read as Latin.
QString essence(QString text)
{
    // The two strings pair up position by position, so each Cyrillic capital is replaced by the
    // Latin letter at the same index.
    static const QString cyrillic = QStringLiteral("АВСЕНКМОРТХ");
    static const QString latin = QStringLiteral("ABCEHKMOPTX");
    // Upper-casing first means lower-case Cyrillic letters are mapped too. For example, "Ав-1"
    // becomes "АВ-1", then "AB-1", then "AB1".
    text = text.toUpper();
    for (qsizetype i = 0; i < cyrillic.size(); ++i)
        text.replace(cyrillic[i], latin[i]);
    // Removing blanks and dashes makes "-", "- " and " - " separators equal, so only the letters
    // and digits of code and meaning are compared.
    text.remove(u' ');
    text.remove(u'-');
    return text;
}

QStringList range(int from, int to, int width)
{
    QStringList out;
    // Numbers are zero-padded to the given width. range(1, 7, 1) gives "1" to "7", and range(1,
    // 45, 3) gives "001" to "045".
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return out;
}

} // namespace

class TestPlateCodes : public QObject
{
    Q_OBJECT
private slots:
    void groups_data();
    void groups();
    void twinsAgree_data();
    void twinsAgree();
    void recordsAgree_data();
    void recordsAgree();
    void codesOfEachGroup_data();
    void codesOfEachGroup();
    void storedTexts_data();
    void storedTexts();
    void diplomaticTrailingBlanks();
    void regionCodesOverTime();
    void outsideTheGroups();
    void whatTheListShows();
};

void TestPlateCodes::groups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("entries");
    // Each row gives the group number, the chooser button name, the list caption, the picture path
    // with its leading backslash, and the entry count of each order.
    QTest::newRow("1") << 1 << "Command1"
                       << "Коды регионов Российской Федерации"
                       << "\\nrf.gif" << 169;
    QTest::newRow("2") << 2 << "Command2"
                       << "Коды военных номеров Р. Ф."
                       << "\\nvn.gif" << 33;
    QTest::newRow("3") << 3 << "Command3"
                       << "Коды дип. представительств и др. зарубежных организаций"
                       << "\\ndp.jpg" << 176;
    QTest::newRow("4") << 4 << "Command4"
                       << "Коды регионов Беларусии"
                       << "\\nbn.gif" << 7;
    QTest::newRow("5") << 5 << "Command5"
                       << "Коды регионов Украины"
                       << "\\nun.gif" << 28;
    QTest::newRow("6") << 6 << "Command6"
                       << "Коды номеров высшего руководства Р. Ф. (федеральные номера)"
                       << "\\nvr.jpg" << 8;
}

void TestPlateCodes::groups()
{
    QFETCH(int, group);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    QFETCH(int, entries);
    // plateGroup gives null for a number outside the groups, as outsideTheGroups checks, so the
    // test stops here rather than dereferencing null.
    const PlateGroup *g = plateGroup(group);
    QVERIFY(g);
    QCOMPARE(g->number, group);
    QCOMPARE(QString::fromLatin1(g->chooserButton), button);
    QCOMPARE(QString::fromUtf16(g->listCaption), caption);
    QCOMPARE(QString::fromUtf16(g->picture), picture);
    const QStringList byCode = plateEntries(group, PlateOrder::ByCode);
    const QStringList byValue = plateEntries(group, PlateOrder::ByMeaning);
    QCOMPARE(byCode.size(), entries);
    QCOMPARE(byValue.size(), entries);
    // Each set has as many members as its list has entries, which means neither order repeats an
    // entry.
    QCOMPARE(QSet<QString>(byCode.cbegin(), byCode.cend()).size(), entries);
    QCOMPARE(QSet<QString>(byValue.cbegin(), byValue.cend()).size(), entries);
}

void TestPlateCodes::twinsAgree_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("separator");      // between code and meaning, by code
    QTest::addColumn<QString>("valueSeparator"); // between meaning and code, by meaning
    QTest::addColumn<QStringList>("exceptions"); // codes whose twin is written otherwise
    // Code 99 is an exception: "99- город Москва" splits into " город Москва", but the stored
    // by-meaning entry has no leading blank.
    QTest::newRow("regions") << 1 << "-"
                             << "-" << QStringList{"99"};
    QTest::newRow("military") << 2 << "-"
                              << "-" << QStringList{};
    QTest::newRow("diplomatic") << 3 << "-"
                                << "-" << QStringList{"516"};
    QTest::newRow("Belarus") << 4 << "-"
                             << "-" << QStringList{};
    // Ukrainian by-meaning entries put a blank after the dash, for example "...- ІІ".
    QTest::newRow("Ukraine") << 5 << "-"
                             << "- " << QStringList{};
}

// The i-th by-meaning entry is the i-th by-code entry turned round; diplomatic meanings
// lose their trailing blanks on the way.
void TestPlateCodes::twinsAgree()
{
    QFETCH(int, group);
    QFETCH(QString, separator);
    QFETCH(QString, valueSeparator);
    QFETCH(QStringList, exceptions);
    const QStringList byCode = plateEntries(group, PlateOrder::ByCode);
    const QStringList byValue = plateEntries(group, PlateOrder::ByMeaning);
    QCOMPARE(byCode.size(), byValue.size());
    int excepted = 0;
    for (qsizetype i = 0; i < byCode.size(); ++i) {
        // "65, 76" is one code; otherwise the code ends at the first dash.
        const qsizetype at = byCode[i].startsWith(u"65, 76") ? 6 : byCode[i].indexOf(separator);
        const QString code = byCode[i].left(at);
        QString meaning = byCode[i].mid(at + separator.size());
        // Diplomatic by-code meanings may end in blanks. For example, Tunisia's 20 trailing blanks
        // are dropped to give "Тунисская Республика-065".
        while (group == 3 && meaning.endsWith(u' '))
            meaning.chop(1);
        if (exceptions.contains(code)) {
            ++excepted;
            // A listed exception must really differ, so a code that has become regular fails here
            // instead of staying listed.
            QVERIFY2(byValue[i] != meaning + valueSeparator + code, qPrintable(byValue[i]));
            continue;
        }
        QCOMPARE(byValue[i], meaning + valueSeparator + code);
    }
    // Each listed exception has to be met, so a code that drops out of the group is also caught.
    QCOMPARE(excepted, exceptions.size());
}

void TestPlateCodes::recordsAgree_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("writtenOut"); // codes whose entries are kept as written
    QTest::newRow("regions") << 1 << QStringList{"99"};
    QTest::newRow("military") << 2 << QStringList{};
    QTest::newRow("diplomatic") << 3 << QStringList{"516"};
    QTest::newRow("Belarus") << 4 << QStringList{};
    QTest::newRow("Ukraine") << 5 << QStringList{};
    // Compared exactly, without essence, so each listed code must match the stored letters in its
    // script as well.
    QTest::newRow("federal") << 6 << QStringList{u"A***AА"_qs, u"B***AА"_qs, u"A***AВ"_qs, u"A***AС"_qs,
                                                 u"A***AМ"_qs, u"A***AК"_qs, u"A***AО"_qs, u"A***AР"_qs};
}

// Both entries of a record name its code and its meaning, also where they are written
// out by hand: a code or meaning changed in one place only shows here.
void TestPlateCodes::recordsAgree()
{
    QFETCH(int, group);
    QFETCH(QStringList, writtenOut);
    const PlateGroup *g = plateGroup(group);
    QVERIFY(g);
    const QStringList byCode = plateEntries(group, PlateOrder::ByCode);
    const QStringList byValue = plateEntries(group, PlateOrder::ByMeaning);
    // Entries line up by index with g->codes, which the loop below relies on.
    QCOMPARE(byCode.size(), qsizetype(g->codes.size()));
    QStringList written;
    for (size_t i = 0; i < g->codes.size(); ++i) {
        const PlateCode &c = g->codes[i];
        const QString code = QString::fromUtf16(c.code);
        const QString meaning = QString::fromUtf16(c.meaning);
        // A record with either of these set is collected, in table order, and compared with
        // writtenOut at the end.
        if (c.byCode || c.byValue)
            written << code;
        // The code itself must open the by-code entry exactly. essence would hide changes of
        // letter script or case.
        QVERIFY2(byCode[qsizetype(i)].startsWith(code), qPrintable(byCode[qsizetype(i)]));
        // Through essence, entries that are written out by hand still have to carry the same code
        // and meaning. For example, "A***AО - Счетная Палата РФ" loses its blanks and dash.
        QCOMPARE(essence(byCode[qsizetype(i)]), essence(code + meaning));
        QCOMPARE(essence(byValue[qsizetype(i)]), essence(meaning + code));
    }
    QCOMPARE(written, writtenOut);
}

void TestPlateCodes::codesOfEachGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("codes");
    // The codes of about 2004 (no 34, 91, 92, 93) in their order, then the codes given
    // since and the current meanings of codes whose region was merged into another.
    QTest::newRow("regions") << 1
                             << range(1, 33, 2) + range(35, 90, 2) + range(94, 99, 2)
                                    + QStringList{"34",  "41",  "59",  "75",  "80",  "80",  "81",  "81",  "82",  "84",
                                                  "84",  "85",  "85",  "88",  "91",  "92",  "93",  "102", "113", "116",
                                                  "121", "122", "123", "124", "125", "126", "127", "134", "136", "138",
                                                  "142", "147", "150", "152", "154", "156", "159", "161", "163", "164",
                                                  "169", "172", "173", "174", "177", "178", "186", "190", "193", "196",
                                                  "197", "198", "199", "202", "203", "211", "225", "236", "250", "265",
                                                  "277", "299", "303", "702", "716", "750", "761", "763", "774", "777",
                                                  "790", "797", "799", "977"};
    // The list is in stored order, not sorted: 12 follows 19.
    QTest::newRow("military") << 2 << QStringList{"10",     "11", "15", "19", "12", "14", "16", "17", "18", "20", "21",
                                                  "23",     "25", "27", "29", "32", "34", "39", "43", "45", "50", "56",
                                                  "65, 76", "67", "77", "81", "82", "83", "87", "91", "92", "93", "94"};
    // The three-digit ranges skip codes the group lacks. For example, 046 falls between range(1,
    // 45) and range(47, 58), and 501 and 502 fall before range(503, 512).
    QTest::newRow("diplomatic") << 3
                                << range(1, 45, 3) + range(47, 58, 3) + range(60, 84, 3) + range(86, 91, 3)
                                       + range(93, 105, 3) + range(107, 113, 3) + range(115, 118, 3)
                                       + QStringList{"120", "121"} + range(124, 129, 3) + range(131, 159, 3)
                                       + QStringList{"499", "500"} + range(503, 512, 3) + range(514, 518, 3)
                                       + range(520, 529, 3);
    QTest::newRow("Belarus") << 4 << range(1, 7, 1);
    // "І" is the Ukrainian letter, which is still in the Cyrillic block that the check below
    // requires.
    QTest::newRow("Ukraine") << 5 << QStringList{"АК", "АВ", "АС", "АЕ", "АН", "АМ", "АО", "АР", "АТ", "АІ",
                                                 "АА", "ВА", "ВВ", "ВС", "ВЕ", "ВН", "ВІ", "ВК", "ВМ", "ВО",
                                                 "АХ", "ВТ", "ВХ", "СА", "СВ", "СЕ", "СН", "ІІ"};
}

void TestPlateCodes::codesOfEachGroup()
{
    QFETCH(int, group);
    QFETCH(QStringList, codes);
    const QStringList byCode = plateEntries(group, PlateOrder::ByCode);
    QStringList got;
    // The entry is split at the first dash, with "65, 76" kept whole, as in twinsAgree.
    for (const QString &e : byCode)
        got << (e.startsWith(u"65, 76") ? e.left(6) : e.left(e.indexOf(u'-')));
    QCOMPARE(got, codes);
    // The Ukrainian codes are Cyrillic capitals, never Latin look-alikes.
    if (group == 5)
        for (const QString &c : got)
            for (QChar ch : c)
                QVERIFY2(ch.unicode() >= 0x400 && ch.unicode() < 0x500, qPrintable(c));
}

void TestPlateCodes::storedTexts_data()
{
    QTest::addColumn<int>("group");
    // 0 means by code and 1 means by meaning. The number is cast straight to PlateOrder below.
    QTest::addColumn<int>("sortFlag");
    QTest::addColumn<QString>("entry");
    QTest::newRow("first region") << 1 << 0 << "01-Республика Адыгея";
    // The blank after the dash is stored as it is.
    QTest::newRow("99 with a blank") << 1 << 0 << "99- город Москва";
    QTest::newRow("99 by meaning") << 1 << 1 << "город Москва-99";
    QTest::newRow("78") << 1 << 1 << "Санкт-Петербург-78";
    // The misspelt text is stored as it is, so the whole-entry match expects it unchanged.
    QTest::newRow("98 misspelt") << 1 << 1 << "город Санкт-Питербург-98";
    QTest::newRow("77") << 1 << 1 << "город Москва-77";
    QTest::newRow("97") << 1 << 1 << "город Москва-97";
    QTest::newRow("34 added") << 1 << 0 << "34-Волгоградская область";
    QTest::newRow("three digits") << 1 << 0 << "777-город Москва";
    QTest::newRow("three digits by meaning") << 1 << 1 << "Республика Башкирия-102";
    QTest::newRow("meaning ended") << 1 << 0 << "82-Корякский АО (до 2007)";
    QTest::newRow("meaning ended, by meaning") << 1 << 1 << "Корякский АО (до 2007)-82";
    QTest::newRow("current meaning") << 1 << 0 << "82-Республика Крым";
    QTest::newRow("meaning between two others") << 1 << 0 << "84-Красноярский край (2007-2022)";
    QTest::newRow("region renamed") << 1 << 0 << "41-Камчатский край";
    QTest::newRow("two codes") << 2 << 0 << "65, 76-Приволжско-уральский военный округ (ПУрВО)";
    QTest::newRow("two codes by meaning") << 2 << 1 << "Приволжско-уральский военный округ (ПУрВО)-65, 76";
    QTest::newRow("double blank") << 2 << 0 << "12-Пограничные войска Федеральной пограничной службы  РФ (ФПС РФ)";
    // By code, the diplomatic meaning keeps its trailing blank.
    QTest::newRow("first state") << 3 << 0 << "001-Соединенное Королевство Великобритания и Северная Ирландия ";
    QTest::newRow("banks") << 3 << 0 << "117-Республика Кот-д-Ивуар  (банки, фирмы)";
    QTest::newRow("old plates") << 3 << 0 << "139-Республика Грузия (старые номера)";
    QTest::newRow("Georgia") << 3 << 0 << "158-Грузия";
    QTest::newRow("first organisation") << 3 << 0 << "499-Комиссия Европейских Сообществ";
    QTest::newRow("last organisation") << 3 << 0 << "529-Интеграционный Комитет Евразийского экономического сообщества";
    // This entry has no blank before the dash, and a blank follows the dash.
    // diplomaticTrailingBlanks checks the same pattern by meaning.
    QTest::newRow("Intersputnik by meaning")
        << 3 << 1 << "Международная организация космической связи-Интерспутник- 516";
    QTest::newRow("Tunisia by meaning") << 3 << 1 << "Тунисская Республика-065";
    QTest::newRow("Minsk") << 4 << 0 << "7-г. Минск обл. (старый код (серия): К, М)";
    QTest::newRow("Latin series letters")
        << 5 << 0
        << QString::fromUtf16(u"АТ-Иваново-Франковская (Івано-Франківська) обл. (стар. код региона и серия номера: 09; "
                              u"IB, IC (ИВ, СЯ))");
    QTest::newRow("all-state by meaning") << 5 << 1 << "Общегосударственные (Загальнодержавна)- ІІ";
    QTest::newRow("federal, Cyrillic letter last") << 6 << 0 << "A***AО - Счетная Палата РФ";
    QTest::newRow("federal, first by meaning") << 6 << 1
                                               << "Лица, подлежащие государственной охране (закон РФ О государственной "
                                                  "охране), а также непосредственно ФСОA - ***AA";
    QTest::newRow("federal, two blanks")
        << 6 << 1
        << "Администрация Президента РФ, Совет безопасности РФ, высшие представители основных религиозных "
           "конфессий в РФ, ряд межгосударственных организаций СНГ, Представитель РФ в Европейском суде по "
           "правам человека -  B***AA";
}

void TestPlateCodes::storedTexts()
{
    QFETCH(int, group);
    QFETCH(int, sortFlag);
    QFETCH(QString, entry);
    // contains compares whole entries, so every blank and letter must agree.
    QVERIFY2(plateEntries(group, PlateOrder(sortFlag)).contains(entry), qPrintable(entry));
}

void TestPlateCodes::diplomaticTrailingBlanks()
{
    const QStringList byCode = plateEntries(3, PlateOrder::ByCode);
    const QStringList byValue = plateEntries(3, PlateOrder::ByMeaning);
    const auto tunisia =
        std::find_if(byCode.cbegin(), byCode.cend(), [](const QString &e) { return e.startsWith(u"065-"); });
    QVERIFY(tunisia != byCode.cend());
    // Tunisia's by-code entry keeps exactly 20 trailing blanks.
    QCOMPARE(*tunisia, QStringLiteral("065-Тунисская Республика") + QString(20, u' '));
    // Matches a blank, a dash, an optional blank and three digits at the end, for example "Name -
    // 516". By-meaning entries must not have this form.
    static const QRegularExpression blankBeforeCode(QStringLiteral(" -\\s?\\d{3}$"));
    for (const QString &e : byValue) {
        QVERIFY2(!blankBeforeCode.match(e).hasMatch(), qPrintable(e));
        // No by-meaning entry ends in a blank.
        QVERIFY2(!e.endsWith(u' '), qPrintable(e));
    }
    // Organisations carry no trailing blanks.
    for (const QString &e : byCode)
        if (e.left(3) >= u"499")
            QVERIFY2(!e.endsWith(u' '), qPrintable(e));
}

// A code whose region was merged into another keeps its old meaning marked with the
// years it held, and has exactly one current meaning; a three-digit code is an extra code
// of a region the list already names under a two-digit one.
void TestPlateCodes::regionCodesOverTime()
{
    const PlateGroup *g = plateGroup(1);
    QVERIFY(g);
    // Matches a trailing " (до 2007)" or " (2007-2022)", which marks a meaning that ended.
    static const QRegularExpression years(QStringLiteral(R"( \((до \d{4}|\d{4}-\d{4})\)$)"));
    QHash<QString, int> current;   // code -> meanings still in use
    QHash<QString, int> ended;     // code -> meanings that ended
    QSet<QString> twoDigitRegions; // current meanings of two-digit codes
    QList<std::pair<QString, QString>> threeDigit;
    for (const PlateCode &c : g->codes) {
        const QString code = QString::fromUtf16(c.code);
        const QString meaning = QString::fromUtf16(c.meaning);
        // Every region code has two or three characters.
        QVERIFY2(code.size() == 2 || code.size() == 3, qPrintable(code));
        if (years.match(meaning).hasMatch()) {
            // Ended meanings count only in ended. They are not counted as current, and they do not
            // take part in the region comparison below.
            ++ended[code];
            continue;
        }
        ++current[code];
        if (code.size() == 2)
            twoDigitRegions << meaning;
        else
            threeDigit.append({code, meaning});
    }
    // Each code has exactly one current meaning.
    for (auto it = current.cbegin(); it != current.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    // Any code with an ended meaning also has one current meaning. For example, 82 has "Корякский
    // АО (до 2007)" and "Республика Крым".
    for (auto it = ended.cbegin(); it != ended.cend(); ++it)
        QVERIFY2(current.value(it.key()) == 1, qPrintable(it.key()));
    QCOMPARE(ended.keys().size(), 9); // 41, 59, 75, 80, 81, 82, 84, 85, 88
    // Code 80 has two ended meanings. Together with its current one, that gives the three 80
    // entries of codesOfEachGroup.
    QCOMPARE(ended.value(u"80"_qs), 2);
    // A three-digit code's current meaning must equal a two-digit code's current meaning exactly.
    // For example, 777's "город Москва" matches that of 77.
    for (const auto &[code, meaning] : threeDigit)
        QVERIFY2(twoDigitRegions.contains(meaning), qPrintable(code + u'-' + meaning));
    // Without this check, an empty list would let the loop above pass without checking anything.
    QVERIFY(!threeDigit.isEmpty());
}

void TestPlateCodes::outsideTheGroups()
{
    QVERIFY(!plateGroup(0));
    QVERIFY(!plateGroup(7));
    // A missing group gives an empty list.
    QVERIFY(plateEntries(7, PlateOrder::ByCode).isEmpty());
    // The group table holds exactly six groups.
    QCOMPARE(plateGroups().size(), std::size_t(6));
}

// The group decides what its list shows: caption, sample plate and entries; there is no
// group outside 1..6 to show.
void TestPlateCodes::whatTheListShows()
{
    // By code, the regions start at 01.
    QCOMPARE(plateEntries(1, PlateOrder::ByCode).first(), QStringLiteral("01-Республика Адыгея"));
    const PlateGroup *belarus = plateGroup(4);
    QVERIFY(belarus);
    QCOMPARE(QString::fromUtf16(belarus->listCaption), QStringLiteral("Коды регионов Беларусии"));
    QCOMPARE(QString::fromUtf16(belarus->picture), QStringLiteral("\\nbn.gif"));
    // Both orders of a group have the same number of entries.
    QCOMPARE(plateEntries(4, PlateOrder::ByMeaning).size(), plateEntries(4, PlateOrder::ByCode).size());
    QVERIFY(!plateGroup(0));
    QVERIFY(!plateGroup(7));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestPlateCodes)
#include "tst_platecodes.moc"

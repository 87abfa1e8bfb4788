// The stored country lists, flag and emblem keys, and the holiday twin lists.
#include "countries/countries.h"
#include "lists/collation.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tarvel::countries;

namespace {

// Splits a name-first country entry into its name and its code field.
std::pair<QString, QString> splitCountry(const QString &nameFirst)
{
    // Splits at the last " - ", so a name that itself contains " - " stays whole, and the code
    // field keeps any blanks it has. For example, "Россия - RU RUS" gives name "Россия" and codes
    // "RU RUS". Every entry passed here is expected to contain the separator.
    const qsizetype at = nameFirst.lastIndexOf(u" - "_qs);
    return {nameFirst.left(at), nameFirst.mid(at + 3)};
}

// The picture the preview shows for a text, or an empty string where the text is no key.
QString pictureFor(std::span<const tarvel::lists::PreviewRow> rows, const QString &text)
{
    // A null row means the text is no key, and the caller gets an empty QString. The flagPicture
    // and organisationPicture rows show that a text only matches when it is exactly the key, down
    // to letter case and a trailing blank.
    const tarvel::lists::PreviewRow *row = tarvel::lists::findPreviewRow(rows, text);
    return row ? QString::fromUtf16(row->picture) : QString();
}

} // namespace

// Each private slot is one QTest test function. A slot ending in _data fills the rows that QFETCH
// reads in the slot of the same name, and that slot runs once per row.
class TestCountries : public QObject
{
    Q_OBJECT
private slots:
    void shortListTwins();
    void extendedListTwins();
    void extendedListKeepsStatedCodes();
    void withdrawnCodes_data();
    void withdrawnCodes();
    void flagKeysAreUnique();
    void flagPicture_data();
    void flagPicture();
    void flagFilesNotNamedAfterTheEntry();
    void organisations();
    void organisationPicture_data();
    void organisationPicture();
    void holidaysByDate();
    void renamedHolidays_data();
    void renamedHolidays();
    void holidayTwins();
    void holidaysByNameAreInNameOrder();
};

// The two short lists run in parallel. Entry i of the code-first list is entry i of the name-first
// list with its two fields swapped, plus a trailing blank, except for the entries in withoutBlank.
void TestCountries::shortListTwins()
{
    // The only code-first entries of the short list without a trailing blank.
    const QSet<QString> withoutBlank = {
        u"AF AFG - Афганистан"_qs, u"BY BLR - Белоруссия"_qs, u"DK DNK - Дания"_qs,
        u"EG EGY - Египет"_qs,     u"IT ITA - Италия"_qs,     u"KZ KAZ - Казахстан"_qs,
        u"KG KGZ - Киргизстан"_qs, u"CN CHN - Китай"_qs,      u"KR KOR - Южная Корея (Республика Корея)"_qs,
        u"CU CUB - Куба"_qs,       u"LV LVA - Латвия"_qs,     u"MT MLT - Мальта"_qs,
        u"MX MEX - Мексика"_qs,    u"NO NOR - Норвегия"_qs};
    const QStringList byName = shortListByName();
    const QStringList byCode = shortListByCode();
    // Both lists hold 93 entries, so the index loop below never reads past the end of either.
    QCOMPARE(byName.size(), 93);
    QCOMPARE(byCode.size(), 93);
    int found = 0;
    for (qsizetype i = 0; i < byName.size(); ++i) {
        const QString &nameFirst = byName[i];
        const QString &codeFirst = byCode[i];
        const auto [name, codes] = splitCountry(nameFirst);
        // The code field must be exactly two capitals, a blank and three capitals, so a missing
        // alpha-3 code or stray padding fails here.
        QVERIFY2(QRegularExpression(u"^[A-Z]{2} [A-Z]{3}$"_qs).match(codes).hasMatch(), qPrintable(nameFirst));
        // Rebuilds the code-first form without its blank; "Россия - RU RUS" becomes "RU RUS -
        // Россия", which the lookup expects to be stored as "RU RUS - Россия " with a blank.
        const QString bare = codes + u" - "_qs + name;
        if (withoutBlank.contains(bare)) {
            QCOMPARE(codeFirst, bare);
            ++found;
        } else {
            QCOMPARE(codeFirst, bare + u' ');
        }
    }
    // Every blankless entry must be met in the list, so a country dropped from withoutBlank's
    // partner list or renamed shows up as a count below 14.
    QCOMPARE(found, withoutBlank.size());
}

// The extended lists hold 253 entries. The name-first one holds every short-list entry unchanged
// and has no duplicates, which the set-size check proves.
void TestCountries::extendedListTwins()
{
    const QStringList byName = extendedListByName();
    const QStringList byCode = extendedListByCode();
    QCOMPARE(byName.size(), 253);
    QCOMPARE(byCode.size(), 253);
    for (const QString &shortEntry : shortListByName())
        QVERIFY2(byName.contains(shortEntry), qPrintable(shortEntry));
    QCOMPARE(QSet<QString>(byName.begin(), byName.end()).size(), 253);

    for (qsizetype i = 0; i < byName.size(); ++i) {
        const QString &nameFirst = byName[i];
        const QString &codeFirst = byCode[i];
        // There is no leading blank and no doubled blank before the separator, so splitCountry
        // yields a clean name.
        QVERIFY2(!nameFirst.startsWith(u' ') && !nameFirst.contains(u"  -"), qPrintable(nameFirst));
        const auto [name, codes] = splitCountry(nameFirst);
        // This entry has no alpha-3 code, and its code field is "PS" padded with four blanks. It
        // would fail the code pattern, so its code-first twin is compared on its own.
        if (codes == u"PS    "_qs) {
            QCOMPARE(codeFirst, u"PS    - Палестинская автономия "_qs);
            continue;
        }
        QVERIFY2(QRegularExpression(u"^[A-Z]{2} [A-Z]{3}$"_qs).match(codes).hasMatch(), qPrintable(nameFirst));
        // Unlike the short list, every other code-first entry of the extended list ends in a
        // blank.
        QCOMPARE(codeFirst, codes + u" - "_qs + name + u' ');
    }
    QVERIFY(byName.contains(u"Палестинская автономия - PS    "_qs));
    // Spot checks of entries whose spelling, brackets, apostrophe or year note are easy to lose
    // when the list is edited.
    for (const char16_t *telling :
         {u"Ангилья о. (GB) - AI AIA", u"Кокосовые (Киилинг) о-ва (AU) - CC CCK", u"Кот-д'Ивуар - CI CIV",
          u"Свалбард и Ян Мейен о-ва (NO) - SJ SJM", u"Фолклендские (Мальвинские) о-ва (GB/AR) - FK FLK",
          u"Эритрия - ER ERI", u"Восточный Тимор (до 2002) - TP TMP", u"Румыния (до 2002) - RO ROM",
          u"Югославия (до 2003) - YU YUG", u"Антильские о-ва (NL) (до 2010) - AN ANT", u"Восточный Тимор - TL TLS",
          u"Румыния - RO ROU", u"Черногория - ME MNE", u"Сербия - RS SRB", u"Южный Судан - SS SSD",
          u"Сан-Томе и Принсипи - ST STP", u"Бонайре, Синт-Эстатиус и Саба (NL) - BQ BES"})
        QVERIFY2(byName.contains(QString::fromUtf16(telling)), qPrintable(QString::fromUtf16(telling)));
}

// The code pairs of the extended list, in list order, must be the stated sequence once the later
// additions are set apart; the additions may stand anywhere.
void TestCountries::extendedListKeepsStatedCodes()
{
    // Every code pair of the list, alpha-2 then alpha-3, as the list states them.
    const QString stated = QStringLiteral(
        "AU AUS AT AUT AZ AZE AL ALB DZ DZA AI AIA AO AGO AD AND AQ ATA AG ATG AN ANT AR ARG AM ARM AW ABW AF AFG "
        "BS BHS BD BGD BB BRB BH BHR BZ BLZ BY BLR BE BEL BJ BEN BM BMU BV BVT BG BGR BO BOL BA BIH BW BWA BR BRA "
        "BN BRN BF BFA BI BDI BT BTN VU VUT VA VAT GB GBR HU HUN VE VEN VG VGB VI VIR AS ASM TP TMP VN VNM GA GAB "
        "HT HTI GY GUY GM GMB GH GHA GP GLP GT GTM GN GIN GW GNB DE DEU GI GIB HN HND HK HKG GD GRD GL GRL GR GRC "
        "GE GEO GU GUM DK DNK CD COD DJ DJI DM DMA DO DOM EG EGY ZM ZMB EH ESH ZW ZWE IL ISR IN IND ID IDN JO JOR "
        "IQ IRQ IR IRN IE IRL IS ISL ES ESP IT ITA YE YEM CV CPV KZ KAZ KY CYM KH KHM CM CMR CA CAN QA QAT KE KEN "
        "CY CYP KG KGZ KI KIR CN CHN CC CCK CO COL KM COM CG COG CR CRI CI CIV CU CUB KW KWT CK COK LA LAO LV LVA "
        "LS LSO LR LBR LB LBN LY LBY LT LTU LI LIE LU LUX MU MUS MR MRT MG MDG YT MYT MO MAC MK MKD MW MWI MY MYS "
        "ML MLI MV MDV MT MLT MA MAR MQ MTQ MH MHL MX MEX FM FSM MZ MOZ MD MDA MC MCO MN MNG MS MSR MM MMR NA NAM "
        "NR NRU NP NPL NE NER NG NGA NL NLD NI NIC NU NIU NZ NZL NC NCL NO NOR NF NFK AE ARE OM OMN PK PAK PW PLW "
        "PS PA PAN PG PNG PY PRY PE PER PN PCN PL POL PT PRT PR PRI RE REU CX CXR RU RUS RW RWA RO ROM SV SLV "
        "WS WSM SM SMR SA SAU SZ SWZ SJ SJM SH SHN KP PRK MP MNP SC SYC VC VCT SN SEN PM SPM KN KNA LC LCA SG SGP "
        "SY SYR SK SVK SI SVN US USA SB SLB SO SOM SD SDN SR SUR SL SLE TJ TJK TH THA TW TWN TZ TZA TC TCA TG TGO "
        "TK TKL TO TON TT TTO TV TUV TN TUN TM TKM TR TUR UG UGA UZ UZB UA UKR WF WLF UY URY FO FRO FJ FJI PH PHL "
        "FI FIN FK FLK FR FRA GF GUF PF PYF HM HMD HR HRV CF CAF TD TCD CZ CZE CL CHL CH CHE SE SWE LK LKA EC ECU "
        "GQ GNQ ER ERI EE EST ET ETH YU YUG ZA ZAF GS SGS KR KOR JM JAM JP JPN");
    // The codes given since, and Romania's current alpha-3 code, stand beside them.
    const QStringList added = {u"AX ALA"_qs, u"BQ BES"_qs, u"IO IOT"_qs, u"TL TLS"_qs, u"GG GGY"_qs, u"JE JEY"_qs,
                               u"CW CUW"_qs, u"UM UMI"_qs, u"IM IMN"_qs, u"RO ROU"_qs, u"ST STP"_qs, u"BL BLM"_qs,
                               u"MF MAF"_qs, u"RS SRB"_qs, u"SX SXM"_qs, u"TF ATF"_qs, u"ME MNE"_qs, u"SS SSD"_qs};
    QStringList codes;
    QStringList found;
    for (const QString &nameFirst : extendedListByName()) {
        // Trimming turns the padded Palestine field "PS    " into "PS", which is how the stated
        // sequence spells it.
        const QString pair = splitCountry(nameFirst).second.trimmed();
        (added.contains(pair) ? found : codes) << pair;
    }
    // Joining with single blanks lets one string comparison check both the order and the content
    // of all the remaining pairs.
    QCOMPARE(codes.join(u' '), stated);
    // Both sides are sorted before comparing, so the additions are checked as a set while their
    // positions are left free.
    found.sort();
    QStringList expected = added;
    expected.sort();
    QCOMPARE(found, expected);
}

// A withdrawn code stays listed with the year of its withdrawal, and the code that
// replaced it is listed as well.
void TestCountries::withdrawnCodes_data()
{
    QTest::addColumn<QString>("withdrawn");
    QTest::addColumn<QString>("successor"); // empty: nothing took its place one to one
    // Each row names the withdrawn entry in its name-first form, together with the name-first
    // entry of the code that replaced it.
    QTest::newRow("Netherlands Antilles") << "Антильские о-ва (NL) (до 2010) - AN ANT"
                                          << "Кюрасао (NL) - CW CUW";
    QTest::newRow("East Timor") << "Восточный Тимор (до 2002) - TP TMP"
                                << "Восточный Тимор - TL TLS";
    QTest::newRow("Yugoslavia") << "Югославия (до 2003) - YU YUG"
                                << "Сербия - RS SRB";
    QTest::newRow("Romania's alpha-3") << "Румыния (до 2002) - RO ROM"
                                       << "Румыния - RO ROU";
}

void TestCountries::withdrawnCodes()
{
    QFETCH(QString, withdrawn);
    QFETCH(QString, successor);
    const QStringList byName = extendedListByName();
    const QStringList byCode = extendedListByCode();
    // The withdrawn entry must be in the name-first list, and its index is reused to find its
    // code-first twin.
    const qsizetype at = byName.indexOf(withdrawn);
    QVERIFY2(at >= 0, qPrintable(withdrawn));
    const auto [name, codes] = splitCountry(withdrawn);
    // The code-first twin sits at the same index and carries the trailing blank that the extended
    // list gives such entries.
    QCOMPARE(byCode[at], codes + u" - "_qs + name + u' ');
    QVERIFY2(byName.contains(successor), qPrintable(successor));
    // Only withdrawn codes carry a year.
    static const QRegularExpression year(u" \\(до \\d{4}\\)"_qs);
    // Exactly four entries carry the year bracket, matching the four rows above. Adding a
    // withdrawn code without a row here, or a year on some other entry, changes this count.
    QCOMPARE(byName.filter(year).size(), 4);
    QVERIFY(!successor.contains(year));
}

// Builds the set of every text that should have a flag and checks that the flag rows map one to
// one onto it.
void TestCountries::flagKeysAreUnique()
{
    // Both entries of every short-list country are keys, and nothing else is.
    QSet<QString> keys;
    const QStringList byName = shortListByName();
    const QStringList byCode = shortListByCode();
    for (qsizetype i = 0; i < byName.size(); ++i) {
        // Both the name-first and the code-first form of each short-list country are collected as
        // keys.
        keys << byName[i] << byCode[i];
        const QString picture = pictureFor(flagPreviewRows(), byName[i]);
        // A found picture always starts with the folder prefix. The extension may be written in
        // either case, which is why both spellings are accepted.
        QVERIFY2(picture.startsWith(u"\\FLAGI\\") && (picture.endsWith(u".jpg") || picture.endsWith(u".JPG")),
                 qPrintable(picture));
        // The code-first form must lead to the same file, so the two keys of a country can never
        // show different flags.
        QCOMPARE(pictureFor(flagPreviewRows(), byCode[i]), picture);
    }
    // 186 is twice 93, so no text appears twice among the keys, including one country's name-first
    // form equalling another's code-first form.
    QCOMPARE(keys.size(), 186);
    // There are as many rows as keys, each key found a picture above, and each row's key is
    // checked below, so rows and keys correspond one to one.
    QCOMPARE(flagPreviewRows().size(), 186u);
    for (const tarvel::lists::PreviewRow &row : flagPreviewRows())
        QVERIFY2(keys.contains(QString::fromUtf16(row.key)), qPrintable(QString::fromUtf16(row.key)));
}

// The rows show that lookup is exact. Letter case and a trailing blank matter, a prefix finds
// nothing, and extended-list-only entries or a missing alpha-3 code have no flag.
void TestCountries::flagPicture_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::newRow("name first") << "Россия - RU RUS"
                                << "\\FLAGI\\Россия.JPG";
    QTest::newRow("code first") << "RU RUS - Россия "
                                << "\\FLAGI\\Россия.JPG";
    QTest::newRow("code first without its blank") << "RU RUS - Россия"
                                                  << "";
    QTest::newRow("name first with a blank added") << "Россия - RU RUS "
                                                   << "";
    QTest::newRow("small letters") << "россия - ru rus"
                                   << "";
    QTest::newRow("stored without blank") << "AF AFG - Афганистан"
                                          << "\\FLAGI\\Афганистан.jpg";
    QTest::newRow("blank added to one stored without") << "AF AFG - Афганистан "
                                                       << "";
    QTest::newRow("file named otherwise") << "Южная Африка - ZA ZAF"
                                          << "\\FLAGI\\ЮАР.jpg";
    QTest::newRow("file spelt otherwise") << "Таиланд - TH THA"
                                          << "\\FLAGI\\Тайланд.jpg";
    QTest::newRow("USA code first") << "US USA - Соединенные Штаты Америки "
                                    << "\\FLAGI\\США.jpg";
    QTest::newRow("dependency") << "Гренландия (DK) - GL GRL"
                                << "\\FLAGI\\Гренландия.JPG";
    QTest::newRow("blank in the file name") << "SM SMR - Сан Марино "
                                            << "\\FLAGI\\Сан Марино.JPG";
    QTest::newRow("withdrawn code") << "YU YUG - Югославия (до 2003) "
                                    << "\\FLAGI\\Югославия.JPG";
    QTest::newRow("extended list only") << "Аргентина - AR ARG"
                                        << "";
    QTest::newRow("no alpha-3") << "Палестинская автономия - PS    "
                                << "";
    QTest::newRow("prefix of a key") << "Росс"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

// Runs one lookup per row of flagPicture_data; an expected empty string means the text must find
// no row.
void TestCountries::flagPicture()
{
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QCOMPARE(pictureFor(flagPreviewRows(), text), picture);
}

// Lists the short-list flags whose file name differs from the entry's name, so a renamed file or
// entry shows up as a change to the expected list.
void TestCountries::flagFilesNotNamedAfterTheEntry()
{
    QStringList odd;
    for (const QString &nameFirst : shortListByName()) {
        // mid(7) strips the seven-character folder prefix of backslash, FLAGI and backslash,
        // leaving the file name.
        const QString file = pictureFor(flagPreviewRows(), nameFirst).mid(7);
        const QString name = splitCountry(nameFirst).first;
        // Dropping the last four characters removes ".jpg" or ".JPG". For "Гренландия (DK) - GL
        // GRL", the stem "Гренландия" differs from the name "Гренландия (DK)", so the file counts
        // as odd.
        if (file.left(file.size() - 4) != name)
            odd << file;
    }
    // In the short list's order, that of the flag files.
    QCOMPARE(odd, (QStringList{u"Аландские о-ва.jpg"_qs,
                               u"Бонайре.jpg"_qs,
                               u"Британская территория Индийского океана.jpg"_qs,
                               u"Гернси.jpg"_qs,
                               u"Гренландия.JPG"_qs,
                               u"Джерси.jpg"_qs,
                               u"Киргизия.jpg"_qs,
                               u"КНДР.jpg"_qs,
                               u"Корея.jpg"_qs,
                               u"Кюрасао.jpg"_qs,
                               u"Малые удаленные о-ва.jpg"_qs,
                               u"Мэн.jpg"_qs,
                               u"Румыния.JPG"_qs,
                               u"Сен-Бартельми.jpg"_qs,
                               u"Сен-Мартен.jpg"_qs,
                               u"Синт-Мартен.jpg"_qs,
                               u"США.jpg"_qs,
                               u"Тайланд.jpg"_qs,
                               u"Туркмения.jpg"_qs,
                               u"Французские южные территории.jpg"_qs,
                               u"ЮАР.jpg"_qs,
                               u"Югославия.JPG"_qs}));
}

// The organisation list holds 20 entries, and 16 of them end in a blank; the first entry has one
// and the last does not.
void TestCountries::organisations()
{
    const QStringList list = organisationList();
    QCOMPARE(list.size(), 20);
    QCOMPARE(list.first(), u"Ассоциация государств Юго-Восточной Азии (АСЕАН) "_qs);
    QCOMPARE(list.last(), u"Южноамериканский общий рынок (МЕРКОСУР)"_qs);
    QCOMPARE(list.filter(QRegularExpression(u" $"_qs)).size(), 16);
    QStringList sorted = list;
    // The list must already be in the order sortEntries gives, so a new entry has to be put where
    // that sort would place it.
    tarvel::lists::sortEntries(sorted);
    QCOMPARE(list, sorted);
    // Each emblem is named after its entry without the trailing blank.
    for (const tarvel::lists::PreviewRow &row : organisationPreviewRows()) {
        QString name = QString::fromUtf16(row.key);
        // Only one trailing blank is dropped, so the emblem file name is the key without its final
        // blank.
        if (name.endsWith(u' '))
            name.chop(1);
        QCOMPARE(QString::fromUtf16(row.picture), u"\\FLAGI\\"_qs + name + u".JPG"_qs);
    }
}

void TestCountries::organisationPicture_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    // As with flags, the text must equal the stored key. "Европейский союз" without its blank or a
    // lower-case "нато" finds nothing.
    QTest::newRow("no trailing blank") << "НАТО"
                                       << "\\FLAGI\\НАТО.JPG";
    QTest::newRow("trailing blank dropped") << "Европейский союз "
                                            << "\\FLAGI\\Европейский союз.JPG";
    QTest::newRow("blank missing") << "Европейский союз"
                                   << "";
    QTest::newRow("last entry") << "Южноамериканский общий рынок (МЕРКОСУР)"
                                << "\\FLAGI\\Южноамериканский общий рынок (МЕРКОСУР).JPG";
    QTest::newRow("small letters") << "нато"
                                   << "";
    QTest::newRow("blank added") << "ООН "
                                 << "";
}

// Runs one lookup per row of organisationPicture_data.
void TestCountries::organisationPicture()
{
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QCOMPARE(pictureFor(organisationPreviewRows(), text), picture);
}

// The by-date list is an earlier list of 93 entries with 13 entries inserted among them. The
// earlier dates keep their order, and each inserted entry stands after a fixed neighbour.
void TestCountries::holidaysByDate()
{
    // These are the date fields of the earlier entries, split on "; ", in list order.
    const QStringList dates =
        QStringLiteral(
            "1 и 5 января (нерабочие дни); 7 января (нерабочий день); 12 января; 13 января; 21 января; 25 января; "
            "27 января; 2 февраля; 8 февраля; 15 февраля; 23 февраля; 1 марта; 8 марта (нерабочий день); "
            "2-е воскресенье марта; 18 марта; 3-е воскресенье марта; 23 марта; 27 марта; 2 апреля; "
            "1-е воскресенье апреля; 12 апреля; 2-е воскресенье апреля; 18 апреля; 26 апреля; 30 апреля; "
            "1 мая (нерабочий день); 3 мая; 7 мая; 9 мая (нерабочий день); 15 мая; 18 мая; Последнее воскресенье мая; "
            "24 мая; 27 мая; 28 мая; 1 июня; 6 июня; 8 июня; 12 июня (нерабочий день); 2-е воскресенье июня; "
            "3-е воскресенье июня; Последняя суббота июня; 22 июня; 27 июня; 1-е воскресенье июля; 10 июля; "
            "2-е воскресенье июля; 20 июля; 3-е воскресенье июля; Последнее воскресенье июля; "
            "Первое воскресенье августа; 2 августа; 6 августа; 9 августа; 12 августа; 2-я суббота августа; "
            "2-е воскресенье августа; 3-е воскресенье августа; 22 августа; 23 августа; Последнее воскресенье августа; "
            "27 августа; 1 сентября; 1-е воскресенье сентября; 8 сентября; 11 сентября; 2-е воскресенье сентября; "
            "21 сентября; 3-е воскресенье сентября; Последнее воскресенье сентября; 1 октября; 4 октября; "
            "5 октября; 9 октября; 25 октября; 2-е воскресенье октября; Последнее воскресенье октября; 30 октября; "
            "4 ноября; 7 ноября; 10 ноября; 21 ноября; 3-е воскресенье ноября; Последнее воскресенье ноября; "
            "1 декабря; 3 декабря; 5 декабря; 12 декабря; 17 декабря; 20 декабря; 3-е воскресенье декабря; "
            "24 декабря; 27 декабря")
            .split(u"; "_qs);
    // The days of military glory and memorable dates established since, each beside the
    // days of its date.
    const QStringList added = {
        u"19 апреля - День памяти жертв геноцида советского народа, совершенного нацистами и их пособниками в "
        u"период Великой Отечественной войны 1941-1945 годов"_qs,
        u"27 апреля - День российского парламентаризма"_qs,
        u"29 июня - День партизан и подпольщиков"_qs,
        u"7 июля - День победы русского флота над турецким флотом в Чесменском сражении (1770)"_qs,
        u"28 июля - День Крещения Руси"_qs,
        u"1 августа - День памяти российских воинов, погибших в Первой мировой войне 1914-1918 годов"_qs,
        u"9 августа - День окончания Ленинградской битвы (1944)"_qs,
        u"3 сентября - День Победы над милитаристской Японией и окончания Второй мировой войны (1945)"_qs,
        u"3 сентября - День солидарности в борьбе с терроризмом"_qs,
        u"30 сентября - День воссоединения Донецкой Народной Республики, Луганской Народной Республики, "
        u"Запорожской области и Херсонской области с Российской Федерацией"_qs,
        u"7 ноября - День Октябрьской революции 1917 года"_qs,
        u"3 декабря - День Неизвестного Солдата"_qs,
        u"9 декабря - День Героев Отечества"_qs,
    };
    const QStringList byDate = holidayListByDate();
    // 106 is the 93 earlier entries plus the 13 inserted ones.
    QCOMPARE(byDate.size(), 106);
    QCOMPARE(dates.size(), 93);
    QStringList earlier;
    QStringList found;
    QStringList dateBefore; // the date of the entry each added one follows
    // The entry at index 0 is never an added one, as the check on the first entry confirms, so
    // reading byDate[i - 1] stays in range.
    for (qsizetype i = 0; i < byDate.size(); ++i) {
        if (added.contains(byDate[i])) {
            found << byDate[i];
            // section takes the text before the first " - ", which is the date field.
            dateBefore << byDate[i - 1].section(u" - "_qs, 0, 0);
            continue;
        }
        earlier << byDate[i].section(u" - "_qs, 0, 0);
    }
    // With the inserted entries skipped, the date fields must match the earlier list one for one,
    // so any reordering or lost entry fails here.
    QCOMPARE(earlier, dates);
    QCOMPARE(found, added);
    // Each added entry follows an entry of the named date. Both entries dated 3 September are
    // added, so the second one's predecessor is the first, and "3 сентября" appears here.
    QCOMPARE(dateBefore,
             (QStringList{u"18 апреля"_qs, u"26 апреля"_qs, u"27 июня"_qs, u"1-е воскресенье июля"_qs,
                          u"3-е воскресенье июля"_qs, u"Последнее воскресенье июля"_qs, u"9 августа"_qs,
                          u"1-е воскресенье сентября"_qs, u"3 сентября"_qs, u"Последнее воскресенье сентября"_qs,
                          u"7 ноября"_qs, u"3 декабря"_qs, u"5 декабря"_qs}));

    // These entries must be kept exactly as stored, with their spacing, punctuation and the note
    // placed after the separator. The by-name twins are built from them, so an edit changes both
    // lists.
    const char16_t *const quotedEntries[] = {
        u"1 и 5 января (нерабочие дни) - Новый год",
        u"7 января (нерабочий день) - Рождество Христово",
        u"8 марта (нерабочий день) - Международный женский день",
        u"1 мая (нерабочий день) - Праздник Весны и Труда",
        u"9 мая (нерабочий день) - День Победы советского народа в Великой Отечественной войне 1941-1945 годов (1945)",
        u"12 июня (нерабочий день) - День России (День принятия Декларации о государственном суверенитете Р.Ф.)",
        u"4 ноября - (нерабочий день) День народного единства",
        u"25 января - День российского студенчества (День студентов - Татьянин День). День штурмана ВМФ",
        u"23 августа - День разгрома советскими войсками немецко - фашистских войск в Курской битве (1943)",
        u"5 декабря - День начала контрнаступления советских войск против немецко - фашистских войск в битве под Москвой (1941)",
        u"2-е воскресенье июля - День рыбака День российской почты",
        u"27 марта - День внутренних войск Министерства внутренних дел Р. Ф. Международный день театра",
        u"Последняя суббота июня - День изобретателя и рационализатора",
        u"Последнее воскресенье мая - День химика",
        u"13 января - День российской печати. Cтарый Новый год",
        u"1 марта - Всемирный день гражданской обороны",
        u"9 октября - Всемирный день почты",
        u"3 мая - Всемирный день свободы печати",
        u"6 июня - Пушкинский день России",
        u"27 декабря - День спасателя",
    };
    for (const char16_t *quoted : quotedEntries)
        QVERIFY2(byDate.contains(QString::fromUtf16(quoted)), qPrintable(QString::fromUtf16(quoted)));
    QCOMPARE(byDate.first(), u"1 и 5 января (нерабочие дни) - Новый год"_qs);
    QCOMPARE(byDate.last(), u"27 декабря - День спасателя"_qs);
}

// A day renamed since shows today's name with the former one in brackets.
void TestCountries::renamedHolidays_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("12 June") << "12 июня (нерабочий день) - День России (День принятия Декларации о государственном "
                                "суверенитете Р.Ф.)";
    QTest::newRow("10 November") << "10 ноября - День сотрудника органов внутренних дел Российской Федерации (День "
                                    "милиции)";
    QTest::newRow("15 February") << "15 февраля - День памяти о россиянах, исполнявших служебный долг за пределами "
                                    "Отечества (День памяти воинов-интернационалистов в России)";
    QTest::newRow("27 January") << "27 января - День полного освобождения Ленинграда от фашистской блокады (1944) "
                                   "(День снятия блокады города Ленинграда)";
    QTest::newRow("25 January") << "25 января - День российского студенчества (День студентов - Татьянин День). День "
                                   "штурмана ВМФ";
}

void TestCountries::renamedHolidays()
{
    QFETCH(QString, entry);
    const QStringList byDate = holidayListByDate();
    QVERIFY2(byDate.contains(entry), qPrintable(entry));
    // By name it is found under today's name, and the former name is no entry of its own.
    const qsizetype at = entry.indexOf(u" - "_qs);
    const QString name = entry.mid(at + 3);
    // The name-first twin of the entry must exist in the by-name list.
    QVERIFY2(holidayListByName().contains(name + u" - "_qs + entry.left(at)), qPrintable(name));
    // Takes the text after the last " (" up to the next ")". "… (День милиции)" gives "День
    // милиции", and the 25 January entry gives "День студентов - Татьянин День".
    const QString former = name.section(u" ("_qs, -1).section(u')', 0, 0);
    QVERIFY(!former.isEmpty());
    // No date-first entry may name only the former name, so a renamed day is never listed twice.
    for (const QString &other : byDate)
        QVERIFY2(!other.endsWith(u" - "_qs + former), qPrintable(other));
}

// The by-name list must hold, in some order, the swap of every by-date entry. The three entries in
// otherwise have twins that are no plain swap.
void TestCountries::holidayTwins()
{
    const QHash<QString, QString> otherwise = {
        {u"13 января - День российской печати. Cтарый Новый год"_qs,
         u"День российской печати - 13 января. Cтарый Новый год"_qs},
        {u"4 ноября - (нерабочий день) День народного единства"_qs,
         u"День народного единства - 4 ноября (нерабочий день)"_qs},
        {u"27 марта - День внутренних войск Министерства внутренних дел Р. Ф. Международный день театра"_qs,
         u"День внутренних войск Министерства внутренних дел Р. Ф.  Международный день театра - 27 марта"_qs},
    };
    QStringList expected;
    for (const QString &entry : holidayListByDate()) {
        if (otherwise.contains(entry)) {
            expected << otherwise.value(entry);
            continue;
        }
        // Splits at the first separator, which keeps names that contain " - " whole.
        const qsizetype at = entry.indexOf(u" - "_qs);
        QString name = entry.mid(at + 3);
        // All trailing blanks are removed from the name before the date is appended, so the twin
        // never carries a blank before the separator.
        while (name.endsWith(u' ')) // trailing blanks carry no meaning
            name.chop(1);
        expected << name + u" - "_qs + entry.left(at);
    }
    QStringList byName = holidayListByName();
    QCOMPARE(byName.size(), 106);
    // Sorted copies are compared so that only the content is checked here; the by-name order is
    // tested separately with the collation compare.
    QStringList a = expected, b = byName;
    a.sort();
    b.sort();
    QCOMPARE(b, a);
    // The first three and the last two entries fix where the order of the list begins and ends.
    QCOMPARE(byName.mid(0, 3),
             (QStringList{u"Всемирный день гражданской обороны - 1 марта"_qs, u"Всемирный день почты - 9 октября"_qs,
                          u"Всемирный день свободы печати - 3 мая"_qs}));
    QCOMPARE(byName.mid(104), (QStringList{u"Пушкинский день России - 6 июня"_qs,
                                           u"Рождество Христово - 7 января (нерабочий день)"_qs}));
    QVERIFY(byName.contains(u"Новый год - 1 и 5 января (нерабочие дни)"_qs));
}

// Each adjacent pair must compare as equal or ascending under the same collation the lists use, so
// equal neighbours are allowed.
void TestCountries::holidaysByNameAreInNameOrder()
{
    const QStringList byName = holidayListByName();
    for (qsizetype i = 1; i < byName.size(); ++i)
        QVERIFY2(tarvel::lists::collationCompare(byName[i - 1], byName[i]) <= 0,
                 qPrintable(byName[i - 1] + u" | "_qs + byName[i]));
}

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestCountries)
#include "tst_countries.moc"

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
    const qsizetype at = nameFirst.lastIndexOf(u" - "_qs);
    return {nameFirst.left(at), nameFirst.mid(at + 3)};
}

// The picture the preview shows for a text, or an empty string where the text is no key.
QString pictureFor(std::span<const tarvel::lists::PreviewRow> rows, const QString &text)
{
    const tarvel::lists::PreviewRow *row = tarvel::lists::findPreviewRow(rows, text);
    return row ? QString::fromUtf16(row->picture) : QString();
}

} // namespace

class TestCountries : public QObject
{
    Q_OBJECT
private slots:
    void shortListTwins();
    void extendedListTwins();
    void extendedListKeepsStatedCodes();
    void flagKeysAreUnique();
    void flagPicture_data();
    void flagPicture();
    void flagFilesNotNamedAfterTheEntry();
    void organisations();
    void organisationPicture_data();
    void organisationPicture();
    void holidaysByDate();
    void holidayTwins();
    void holidaysByNameAreInNameOrder();
};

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
    QCOMPARE(byName.size(), 75);
    QCOMPARE(byCode.size(), 75);
    int found = 0;
    for (qsizetype i = 0; i < byName.size(); ++i) {
        const QString &nameFirst = byName[i];
        const QString &codeFirst = byCode[i];
        const auto [name, codes] = splitCountry(nameFirst);
        QVERIFY2(QRegularExpression(u"^[A-Z]{2} [A-Z]{3}$"_qs).match(codes).hasMatch(), qPrintable(nameFirst));
        const QString bare = codes + u" - "_qs + name;
        if (withoutBlank.contains(bare)) {
            QCOMPARE(codeFirst, bare);
            ++found;
        } else {
            QCOMPARE(codeFirst, bare + u' ');
        }
    }
    QCOMPARE(found, withoutBlank.size());
}

void TestCountries::extendedListTwins()
{
    const QStringList byName = extendedListByName();
    const QStringList byCode = extendedListByCode();
    QCOMPARE(byName.size(), 235);
    QCOMPARE(byCode.size(), 235);
    for (const QString &shortEntry : shortListByName())
        QVERIFY2(byName.contains(shortEntry), qPrintable(shortEntry));
    QCOMPARE(QSet<QString>(byName.begin(), byName.end()).size(), 235);

    for (qsizetype i = 0; i < byName.size(); ++i) {
        const QString &nameFirst = byName[i];
        const QString &codeFirst = byCode[i];
        QVERIFY2(!nameFirst.startsWith(u' ') && !nameFirst.contains(u"  -"), qPrintable(nameFirst));
        const auto [name, codes] = splitCountry(nameFirst);
        if (codes == u"PS    "_qs) {
            QCOMPARE(codeFirst, u"PS    - Палестинская автономия "_qs);
            continue;
        }
        QVERIFY2(QRegularExpression(u"^[A-Z]{2} [A-Z]{3}$"_qs).match(codes).hasMatch(), qPrintable(nameFirst));
        QCOMPARE(codeFirst, codes + u" - "_qs + name + u' ');
    }
    QVERIFY(byName.contains(u"Палестинская автономия - PS    "_qs));
    for (const char16_t *telling :
         {u"Ангилья о. (GB) - AI AIA", u"Кокосовые (Киилинг) о-ва (AU) - CC CCK", u"Кот-д'Ивуар - CI CIV",
          u"Свалбард и Ян Мейен о-ва (NO) - SJ SJM", u"Фолклендские (Мальвинские) о-ва (GB/AR) - FK FLK",
          u"Эритрия - ER ERI", u"Восточный Тимор - TP TMP", u"Румыния - RO ROM", u"Югославия - YU YUG",
          u"Антильские о-ва (NL) - AN ANT"})
        QVERIFY2(byName.contains(QString::fromUtf16(telling)), qPrintable(QString::fromUtf16(telling)));
}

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
    QStringList codes;
    for (const QString &nameFirst : extendedListByName())
        codes << splitCountry(nameFirst).second.trimmed();
    QCOMPARE(codes.join(u' '), stated);
}

void TestCountries::flagKeysAreUnique()
{
    // Both entries of every short-list country are keys, and nothing else is.
    QSet<QString> keys;
    const QStringList byName = shortListByName();
    const QStringList byCode = shortListByCode();
    for (qsizetype i = 0; i < byName.size(); ++i) {
        keys << byName[i] << byCode[i];
        const QString picture = pictureFor(flagPreviewRows(), byName[i]);
        QVERIFY2(picture.startsWith(u"\\FLAGI\\") && (picture.endsWith(u".jpg") || picture.endsWith(u".JPG")),
                 qPrintable(picture));
        QCOMPARE(pictureFor(flagPreviewRows(), byCode[i]), picture);
    }
    QCOMPARE(keys.size(), 150);
    QCOMPARE(flagPreviewRows().size(), 150u);
    for (const tarvel::lists::PreviewRow &row : flagPreviewRows())
        QVERIFY2(keys.contains(QString::fromUtf16(row.key)), qPrintable(QString::fromUtf16(row.key)));
}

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
    QTest::newRow("withdrawn code") << "YU YUG - Югославия "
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

void TestCountries::flagPicture()
{
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QCOMPARE(pictureFor(flagPreviewRows(), text), picture);
}

void TestCountries::flagFilesNotNamedAfterTheEntry()
{
    QStringList odd;
    for (const QString &nameFirst : shortListByName()) {
        const QString file = pictureFor(flagPreviewRows(), nameFirst).mid(7);
        const QString name = splitCountry(nameFirst).first;
        if (file.left(file.size() - 4) != name)
            odd << file;
    }
    QCOMPARE(odd, (QStringList{u"Гренландия.JPG"_qs, u"Киргизия.jpg"_qs, u"КНДР.jpg"_qs, u"Корея.jpg"_qs, u"США.jpg"_qs,
                               u"Тайланд.jpg"_qs, u"Туркмения.jpg"_qs, u"ЮАР.jpg"_qs}));
}

void TestCountries::organisations()
{
    const QStringList list = organisationList();
    QCOMPARE(list.size(), 20);
    QCOMPARE(list.first(), u"Ассоциация государств Юго-Восточной Азии (АСЕАН) "_qs);
    QCOMPARE(list.last(), u"Южноамериканский общий рынок (МЕРКОСУР)"_qs);
    QCOMPARE(list.filter(QRegularExpression(u" $"_qs)).size(), 16);
    QStringList sorted = list;
    tarvel::lists::sortEntries(sorted);
    QCOMPARE(list, sorted);
    // Each emblem is named after its entry without the trailing blank.
    for (const tarvel::lists::PreviewRow &row : organisationPreviewRows()) {
        QString name = QString::fromUtf16(row.key);
        if (name.endsWith(u' '))
            name.chop(1);
        QCOMPARE(QString::fromUtf16(row.picture), u"\\FLAGI\\"_qs + name + u".JPG"_qs);
    }
}

void TestCountries::organisationPicture_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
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

void TestCountries::organisationPicture()
{
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QCOMPARE(pictureFor(organisationPreviewRows(), text), picture);
}

void TestCountries::holidaysByDate()
{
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
    const QStringList byDate = holidayListByDate();
    QCOMPARE(byDate.size(), 93);
    QCOMPARE(dates.size(), 93);
    for (qsizetype i = 0; i < byDate.size(); ++i)
        QCOMPARE(byDate[i].section(u" - "_qs, 0, 0), dates[i]);

    const char16_t *const quotedEntries[] = {
        u"1 и 5 января (нерабочие дни) - Новый год",
        u"7 января (нерабочий день) - Рождество Христово",
        u"8 марта (нерабочий день) - Международный женский день",
        u"1 мая (нерабочий день) - Праздник Весны и Труда",
        u"9 мая (нерабочий день) - День Победы советского народа в Великой Отечественной войне 1941-1945 годов (1945)",
        u"12 июня (нерабочий день) - День принятия Декларации о государственном суверенитете Р.Ф.",
        u"4 ноября - (нерабочий день) День народного единства",
        u"25 января - День студентов - Татьянин День. День штурмана ВМФ",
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
    QVERIFY(byDate.contains(u"15 февраля - День памяти воинов-интернационалистов в России "_qs));
}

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
        const qsizetype at = entry.indexOf(u" - "_qs);
        QString name = entry.mid(at + 3);
        while (name.endsWith(u' ')) // trailing blanks carry no meaning
            name.chop(1);
        expected << name + u" - "_qs + entry.left(at);
    }
    QStringList byName = holidayListByName();
    QCOMPARE(byName.size(), 93);
    QStringList a = expected, b = byName;
    a.sort();
    b.sort();
    QCOMPARE(b, a);
    QCOMPARE(byName.mid(0, 3),
             (QStringList{u"Всемирный день гражданской обороны - 1 марта"_qs, u"Всемирный день почты - 9 октября"_qs,
                          u"Всемирный день свободы печати - 3 мая"_qs}));
    QCOMPARE(byName.mid(91), (QStringList{u"Пушкинский день России - 6 июня"_qs,
                                          u"Рождество Христово - 7 января (нерабочий день)"_qs}));
    QVERIFY(byName.contains(u"Новый год - 1 и 5 января (нерабочие дни)"_qs));
}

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

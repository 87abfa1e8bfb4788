// The stored country lists, one record per country. Texts are kept exactly as the lists
// show them: the Palestinian entry has no alpha-3 code, and withdrawn codes (AN ANT,
// TP TMP, YU YUG, RO ROM) stay listed with the year they were withdrawn, beside the
// codes that replaced them.
#include "countries/countries.h"

#include "base/texts.h"
#include "lists/collation.h"

#include <algorithm>
#include <vector>

namespace tarvel::countries {

using base::text;

namespace {

// Whether a code-first entry of the short list ends in a blank: most do, some do not.
enum Ending { Bare, Blank };

// A country of the extended list. Name first it reads name, " - ", codes; code first it
// reads codes, " - ", name and one blank, unless written otherwise.
struct Country
{
    const char16_t *name;
    const char16_t *codes; // alpha-2, a blank, alpha-3
    const char16_t *codeFirst = nullptr;
    // A country of the short list has its flag in "FLAGI" (eight files are not named
    // after the country); null for the others.
    const char16_t *flag = nullptr;
    Ending shortCodeFirst = Blank;
};

// In the order the extended list shows by name.
const Country kCountries[] = {
    {u"Австралия", u"AU AUS", nullptr, u"Австралия.jpg"},
    {u"Австрия", u"AT AUT", nullptr, u"Австрия.JPG"},
    {u"Азербайджан", u"AZ AZE", nullptr, u"Азербайджан.jpg"},
    {u"Аландские о-ва (FI)", u"AX ALA", nullptr, u"Аландские о-ва.jpg"},
    {u"Албания", u"AL ALB", nullptr, u"Албания.JPG"},
    {u"Алжир", u"DZ DZA", nullptr, u"Алжир.jpg"},
    {u"Ангилья о. (GB)", u"AI AIA"},
    {u"Ангола", u"AO AGO", nullptr, u"Ангола.jpg"},
    {u"Андорра", u"AD AND", nullptr, u"Андорра.JPG"},
    {u"Антарктида", u"AQ ATA"},
    {u"Антигуа и Барбуда", u"AG ATG"},
    {u"Антильские о-ва (NL) (до 2010)", u"AN ANT"},
    {u"Аргентина", u"AR ARG"},
    {u"Армения", u"AM ARM", nullptr, u"Армения.jpg"},
    {u"Аруба (NL)", u"AW ABW"},
    {u"Афганистан", u"AF AFG", nullptr, u"Афганистан.jpg", Bare},
    {u"Багамы", u"BS BHS"},
    {u"Бангладеш", u"BD BGD"},
    {u"Барбадос", u"BB BRB"},
    {u"Бахрейн", u"BH BHR"},
    {u"Белиз", u"BZ BLZ"},
    {u"Белоруссия", u"BY BLR", nullptr, u"Белоруссия.JPG", Bare},
    {u"Бельгия", u"BE BEL", nullptr, u"Бельгия.JPG"},
    {u"Бенин", u"BJ BEN"},
    {u"Бермуды (GB)", u"BM BMU"},
    {u"Буве о. (NO)", u"BV BVT"},
    {u"Болгария", u"BG BGR", nullptr, u"Болгария.JPG"},
    {u"Боливия", u"BO BOL"},
    {u"Бонайре, Синт-Эстатиус и Саба (NL)", u"BQ BES", nullptr, u"Бонайре.jpg"},
    {u"Босния и Герцеговина", u"BA BIH", nullptr, u"Босния и Герцеговина.JPG"},
    {u"Ботсвана", u"BW BWA"},
    {u"Бразилия", u"BR BRA", nullptr, u"Бразилия.jpg"},
    {u"Британская территория Индийского океана (GB)", u"IO IOT", nullptr,
     u"Британская территория Индийского океана.jpg"},
    {u"Бруней Даруссалам", u"BN BRN"},
    {u"Буркина-Фасо", u"BF BFA"},
    {u"Бурунди", u"BI BDI"},
    {u"Бутан", u"BT BTN"},
    {u"Вануату", u"VU VUT"},
    {u"Ватикан", u"VA VAT", nullptr, u"Ватикан.JPG"},
    {u"Великобритания", u"GB GBR", nullptr, u"Великобритания.JPG"},
    {u"Венгрия", u"HU HUN", nullptr, u"Венгрия.JPG"},
    {u"Венесуэла", u"VE VEN"},
    {u"Виргинские о-ва (GB)", u"VG VGB"},
    {u"Виргинские о-ва (US)", u"VI VIR"},
    {u"Восточное Самоа (US)", u"AS ASM"},
    {u"Восточный Тимор (до 2002)", u"TP TMP"},
    {u"Восточный Тимор", u"TL TLS", nullptr, u"Восточный Тимор.jpg"},
    {u"Вьетнам", u"VN VNM"},
    {u"Габон", u"GA GAB"},
    {u"Гаити", u"HT HTI"},
    {u"Гайана", u"GY GUY"},
    {u"Гамбия", u"GM GMB"},
    {u"Гана", u"GH GHA"},
    {u"Гваделупа (FR)", u"GP GLP"},
    {u"Гватемала", u"GT GTM"},
    {u"Гвинея", u"GN GIN"},
    {u"Гвинея-Бисау", u"GW GNB"},
    {u"Германия", u"DE DEU", nullptr, u"Германия.JPG"},
    {u"Гернси (GB)", u"GG GGY", nullptr, u"Гернси.jpg"},
    {u"Гибралтар (GB)", u"GI GIB"},
    {u"Гондурас", u"HN HND"},
    {u"Гонконг (CN)", u"HK HKG"},
    {u"Гренада", u"GD GRD"},
    {u"Гренландия (DK)", u"GL GRL", nullptr, u"Гренландия.JPG"},
    {u"Греция", u"GR GRC", nullptr, u"Греция.JPG"},
    {u"Грузия", u"GE GEO", nullptr, u"Грузия.jpg"},
    {u"Гуам (US)", u"GU GUM"},
    {u"Дания", u"DK DNK", nullptr, u"Дания.JPG", Bare},
    {u"Демократическая Республика Конго", u"CD COD"},
    {u"Джерси (GB)", u"JE JEY", nullptr, u"Джерси.jpg"},
    {u"Джибути", u"DJ DJI"},
    {u"Доминика", u"DM DMA"},
    {u"Доминиканская Республика", u"DO DOM"},
    {u"Египет", u"EG EGY", nullptr, u"Египет.jpg", Bare},
    {u"Замбия", u"ZM ZMB"},
    {u"Западная Сахара", u"EH ESH"},
    {u"Зимбабве", u"ZW ZWE"},
    {u"Израиль", u"IL ISR", nullptr, u"Израиль.jpg"},
    {u"Индия", u"IN IND", nullptr, u"Индия.jpg"},
    {u"Индонезия", u"ID IDN"},
    {u"Иордания", u"JO JOR"},
    {u"Ирак", u"IQ IRQ"},
    {u"Иран", u"IR IRN"},
    {u"Ирландия", u"IE IRL", nullptr, u"Ирландия.JPG"},
    {u"Исландия", u"IS ISL", nullptr, u"Исландия.JPG"},
    {u"Испания", u"ES ESP", nullptr, u"Испания.JPG"},
    {u"Италия", u"IT ITA", nullptr, u"Италия.JPG", Bare},
    {u"Йемен", u"YE YEM"},
    {u"Кабо-Верде", u"CV CPV"},
    {u"Казахстан", u"KZ KAZ", nullptr, u"Казахстан.jpg", Bare},
    {u"Каймановы о-ва (GB)", u"KY CYM"},
    {u"Камбоджа", u"KH KHM"},
    {u"Камерун", u"CM CMR"},
    {u"Канада", u"CA CAN", nullptr, u"Канада.jpg"},
    {u"Катар", u"QA QAT"},
    {u"Кения", u"KE KEN"},
    {u"Кипр", u"CY CYP", nullptr, u"Кипр.JPG"},
    {u"Киргизстан", u"KG KGZ", nullptr, u"Киргизия.jpg", Bare},
    {u"Кирибати", u"KI KIR"},
    {u"Китай", u"CN CHN", nullptr, u"Китай.jpg", Bare},
    {u"Кокосовые (Киилинг) о-ва (AU)", u"CC CCK"},
    {u"Колумбия", u"CO COL"},
    {u"Коморские о-ва", u"KM COM"},
    {u"Конго", u"CG COG"},
    {u"Коста-Рика", u"CR CRI"},
    {u"Кот-д'Ивуар", u"CI CIV"},
    {u"Куба", u"CU CUB", nullptr, u"Куба.jpg", Bare},
    {u"Кувейт", u"KW KWT"},
    {u"Кука о-ва (NZ)", u"CK COK"},
    {u"Кюрасао (NL)", u"CW CUW", nullptr, u"Кюрасао.jpg"},
    {u"Лаос", u"LA LAO"},
    {u"Латвия", u"LV LVA", nullptr, u"Латвия.JPG", Bare},
    {u"Лесото", u"LS LSO"},
    {u"Либерия", u"LR LBR"},
    {u"Ливан", u"LB LBN", nullptr, u"Ливан.jpg"},
    {u"Ливия", u"LY LBY"},
    {u"Литва", u"LT LTU", nullptr, u"Литва.JPG"},
    {u"Лихтенштейн", u"LI LIE", nullptr, u"Лихтенштейн.JPG"},
    {u"Люксембург", u"LU LUX", nullptr, u"Люксембург.JPG"},
    {u"Маврикий", u"MU MUS"},
    {u"Мавритания", u"MR MRT"},
    {u"Мадагаскар", u"MG MDG"},
    {u"Майотта (FR)", u"YT MYT"},
    {u"Макао (CN)", u"MO MAC"},
    {u"Македония", u"MK MKD", nullptr, u"Македония.JPG"},
    {u"Малави", u"MW MWI"},
    {u"Малайзия", u"MY MYS", nullptr, u"Малайзия.jpg"},
    {u"Мали", u"ML MLI"},
    {u"Малые удаленные о-ва (US)", u"UM UMI", nullptr, u"Малые удаленные о-ва.jpg"},
    {u"Мальдивы", u"MV MDV"},
    {u"Мальта", u"MT MLT", nullptr, u"Мальта.JPG", Bare},
    {u"Марокко", u"MA MAR"},
    {u"Мартиника (FR)", u"MQ MTQ"},
    {u"Маршалловы о-ва", u"MH MHL"},
    {u"Мексика", u"MX MEX", nullptr, u"Мексика.jpg", Bare},
    {u"Микронезия", u"FM FSM"},
    {u"Мозамбик", u"MZ MOZ"},
    {u"Молдавия", u"MD MDA", nullptr, u"Молдавия.JPG"},
    {u"Монако", u"MC MCO", nullptr, u"Монако.JPG"},
    {u"Монголия", u"MN MNG"},
    {u"Монтсеррат (GB)", u"MS MSR"},
    {u"Мьянма", u"MM MMR"},
    {u"Мэн о. (GB)", u"IM IMN", nullptr, u"Мэн.jpg"},
    {u"Намибия", u"NA NAM"},
    {u"Науру", u"NR NRU"},
    {u"Непал", u"NP NPL"},
    {u"Нигер", u"NE NER"},
    {u"Нигерия", u"NG NGA"},
    {u"Нидерланды", u"NL NLD", nullptr, u"Нидерланды.JPG"},
    {u"Никарагуа", u"NI NIC"},
    {u"Ниуэ (NZ)", u"NU NIU"},
    {u"Новая Зеландия", u"NZ NZL"},
    {u"Новая Каледония (FR)", u"NC NCL"},
    {u"Норвегия", u"NO NOR", nullptr, u"Норвегия.JPG", Bare},
    {u"Норфолк о. (AU)", u"NF NFK"},
    {u"Объединенные Арабские Эмираты", u"AE ARE"},
    {u"Оман", u"OM OMN"},
    {u"Пакистан", u"PK PAK"},
    {u"Палау", u"PW PLW"},
    {u"Палестинская автономия", u"PS    ", u"PS    - Палестинская автономия "},
    {u"Панама", u"PA PAN"},
    {u"Папуа - Новая Гвинея", u"PG PNG"},
    {u"Парагвай", u"PY PRY"},
    {u"Перу", u"PE PER"},
    {u"Питкэрн (GB)", u"PN PCN"},
    {u"Польша", u"PL POL", nullptr, u"Польша.JPG"},
    {u"Португалия", u"PT PRT", nullptr, u"Португалия.JPG"},
    {u"Пуэрто-Рико (US)", u"PR PRI"},
    {u"Реюньон (FR)", u"RE REU"},
    {u"Рождества о. (AU)", u"CX CXR"},
    {u"Россия", u"RU RUS", nullptr, u"Россия.JPG"},
    {u"Руанда", u"RW RWA"},
    {u"Румыния (до 2002)", u"RO ROM", nullptr, u"Румыния.JPG"},
    {u"Румыния", u"RO ROU", nullptr, u"Румыния.JPG"},
    {u"Сальвадор", u"SV SLV"},
    {u"Самоа", u"WS WSM"},
    {u"Сан Марино", u"SM SMR", nullptr, u"Сан Марино.JPG"},
    {u"Сан-Томе и Принсипи", u"ST STP", nullptr, u"Сан-Томе и Принсипи.jpg"},
    {u"Саудовская Аравия", u"SA SAU"},
    {u"Свазиленд", u"SZ SWZ"},
    {u"Свалбард и Ян Мейен о-ва (NO)", u"SJ SJM"},
    {u"Святой Елены о. (GB)", u"SH SHN"},
    {u"Северная Корея (КНДР)", u"KP PRK", nullptr, u"КНДР.jpg"},
    {u"Северные Марианские о-ва (US)", u"MP MNP"},
    {u"Сейшельские о-ва", u"SC SYC"},
    {u"Сент-Винсент и Гренадины", u"VC VCT"},
    {u"Сенегал", u"SN SEN"},
    {u"Сен-Бартельми (FR)", u"BL BLM", nullptr, u"Сен-Бартельми.jpg"},
    {u"Сен-Мартен (FR)", u"MF MAF", nullptr, u"Сен-Мартен.jpg"},
    {u"Сен-Пьер и Микелон (FR)", u"PM SPM"},
    {u"Сент-Китс и Невис", u"KN KNA"},
    {u"Сент-Люсия", u"LC LCA"},
    {u"Сербия", u"RS SRB", nullptr, u"Сербия.jpg"},
    {u"Сингапур", u"SG SGP"},
    {u"Синт-Мартен (NL)", u"SX SXM", nullptr, u"Синт-Мартен.jpg"},
    {u"Сирия", u"SY SYR"},
    {u"Словакия", u"SK SVK", nullptr, u"Словакия.JPG"},
    {u"Словения", u"SI SVN", nullptr, u"Словения.JPG"},
    {u"Соединенные Штаты Америки", u"US USA", nullptr, u"США.jpg"},
    {u"Соломоновы о-ва", u"SB SLB"},
    {u"Сомали", u"SO SOM"},
    {u"Судан", u"SD SDN"},
    {u"Суринам", u"SR SUR"},
    {u"Сьерра-Леоне", u"SL SLE"},
    {u"Таджикистан", u"TJ TJK", nullptr, u"Таджикистан.jpg"},
    {u"Таиланд", u"TH THA", nullptr, u"Тайланд.jpg"},
    {u"Тайвань (CN)", u"TW TWN"},
    {u"Танзания", u"TZ TZA"},
    {u"Теркс и Кайкос о-ва (GB)", u"TC TCA"},
    {u"Того", u"TG TGO"},
    {u"Токелау (NZ)", u"TK TKL"},
    {u"Тонга", u"TO TON"},
    {u"Тринидад и Тобаго", u"TT TTO"},
    {u"Тувалу", u"TV TUV"},
    {u"Тунис", u"TN TUN"},
    {u"Туркменистан", u"TM TKM", nullptr, u"Туркмения.jpg"},
    {u"Турция", u"TR TUR", nullptr, u"Турция.jpg"},
    {u"Уганда", u"UG UGA"},
    {u"Узбекистан", u"UZ UZB", nullptr, u"Узбекистан.jpg"},
    {u"Украина", u"UA UKR", nullptr, u"Украина.JPG"},
    {u"Уоллис и Футуна о-ва (FR)", u"WF WLF"},
    {u"Уругвай", u"UY URY"},
    {u"Фарерские о-ва (DK)", u"FO FRO"},
    {u"Фиджи", u"FJ FJI"},
    {u"Филиппины", u"PH PHL"},
    {u"Финляндия", u"FI FIN", nullptr, u"Финляндия.JPG"},
    {u"Фолклендские (Мальвинские) о-ва (GB/AR)", u"FK FLK"},
    {u"Франция", u"FR FRA", nullptr, u"Франция.JPG"},
    {u"Французские южные территории (FR)", u"TF ATF", nullptr, u"Французские южные территории.jpg"},
    {u"Французская Гвиана (FR)", u"GF GUF"},
    {u"Французская Полинезия (FR)", u"PF PYF"},
    {u"Херд и Макдональд о-ва (AU)", u"HM HMD"},
    {u"Хорватия", u"HR HRV", nullptr, u"Хорватия.JPG"},
    {u"Центральноафриканская Республика", u"CF CAF"},
    {u"Чад", u"TD TCD"},
    {u"Черногория", u"ME MNE", nullptr, u"Черногория.jpg"},
    {u"Чехия", u"CZ CZE", nullptr, u"Чехия.JPG"},
    {u"Чили", u"CL CHL"},
    {u"Швейцария", u"CH CHE", nullptr, u"Швейцария.JPG"},
    {u"Швеция", u"SE SWE", nullptr, u"Швеция.JPG"},
    {u"Шри-Ланка", u"LK LKA"},
    {u"Эквадор", u"EC ECU"},
    {u"Экваториальная Гвинея", u"GQ GNQ"},
    {u"Эритрия", u"ER ERI"},
    {u"Эстония", u"EE EST", nullptr, u"Эстония.JPG"},
    {u"Эфиопия", u"ET ETH"},
    {u"Югославия (до 2003)", u"YU YUG", nullptr, u"Югославия.JPG"},
    {u"Южная Африка", u"ZA ZAF", nullptr, u"ЮАР.jpg"},
    {u"Южная Георгия и Южные Сандвичевы о-ва (GB)", u"GS SGS"},
    {u"Южная Корея (Республика Корея)", u"KR KOR", nullptr, u"Корея.jpg", Bare},
    {u"Южный Судан", u"SS SSD", nullptr, u"Южный Судан.jpg"},
    {u"Ямайка", u"JM JAM", nullptr, u"Ямайка.jpg"},
    {u"Япония", u"JP JPN", nullptr, u"Япония.jpg"},
};

// The emblem of an entry is named after it without its trailing blank.
const char16_t *const kOrganisations[] = {
    u"Ассоциация государств Юго-Восточной Азии (АСЕАН) ",
    u"Всемирная таможенная организация ",
    u"Детский фонд ООН (ЮНИСЕФ) ",
    u"Европейский банк реконструкции и развития ",
    u"Европейский союз ",
    u"Интерпол",
    u"Международная морская организация (ИМО) ",
    u"Международная организация гражданской авиации (ИКАО) ",
    u"Международная организация труда ",
    u"Международное агентство по атомной энергии (МАГАТЭ) ",
    u"Международный банк реконструкции и развития ",
    u"Международный валютный фонд ",
    u"Международный Олимпийский Комитет (МОК) ",
    u"Международный продовольственный комитет ",
    u"Международный союз электросвязи (МСЭ) ",
    u"НАТО",
    u"ООН",
    u"Организация ООН по промышленному развитию (ЮНИДО) ",
    u"Организация стран-экспортеров нефти (ОПЕК) ",
    u"Южноамериканский общий рынок (МЕРКОСУР)",
};

QString nameFirst(const Country &c)
{
    return text(c.name) + QStringLiteral(" - ") + text(c.codes);
}

QString codeFirst(const Country &c, Ending ending)
{
    if (c.codeFirst)
        return text(c.codeFirst);
    return text(c.codes) + QStringLiteral(" - ") + text(c.name) + (ending == Blank ? QStringLiteral(" ") : QString());
}

// Both entries of every short-list country are keys of the flag preview.
struct ShortList
{
    QStringList byName;
    QStringList byCode;
    QStringList pictures; // one per country, the flag of both its keys
    std::vector<lists::PreviewRow> preview;

    ShortList()
    {
        // The combo box sorts what it shows; handed out, the short list keeps the order it
        // was first written in, that of its flag files.
        std::vector<const Country *> flagged;
        for (const Country &c : kCountries)
            if (c.flag)
                flagged.push_back(&c);
        std::stable_sort(flagged.begin(), flagged.end(), [](const Country *a, const Country *b) {
            return lists::collationCompare(text(a->flag), text(b->flag)) < 0;
        });
        for (const Country *country : flagged) {
            const Country &c = *country;
            byName << nameFirst(c);
            byCode << codeFirst(c, c.shortCodeFirst);
            pictures << QStringLiteral("\\FLAGI\\") + text(c.flag);
        }
        // Filled, the lists no longer grow: the texts stay where they are.
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            preview.push_back({.key = base::keptText(byName[i]), .picture = base::keptText(pictures[i])});
            preview.push_back({.key = base::keptText(byCode[i]), .picture = base::keptText(pictures[i])});
        }
    }
};

const ShortList &shortList()
{
    static const ShortList list;
    return list;
}

struct Organisations
{
    QStringList pictures;
    std::vector<lists::PreviewRow> preview;

    Organisations()
    {
        for (const char16_t *entry : kOrganisations)
            pictures << QStringLiteral("\\FLAGI\\") + base::withoutTrailingBlanks(entry).toString()
                            + QStringLiteral(".JPG");
        for (qsizetype i = 0; i < pictures.size(); ++i)
            preview.push_back({.key = kOrganisations[i], .picture = base::keptText(pictures[i])});
    }
};

} // namespace

QStringList shortListByName()
{
    return shortList().byName;
}

QStringList shortListByCode()
{
    return shortList().byCode;
}

QStringList extendedListByName()
{
    QStringList out;
    for (const Country &c : kCountries)
        out << nameFirst(c);
    return out;
}

QStringList extendedListByCode()
{
    QStringList out;
    for (const Country &c : kCountries)
        out << codeFirst(c, Blank);
    return out;
}

std::span<const lists::PreviewRow> flagPreviewRows()
{
    return shortList().preview;
}

std::span<const lists::PreviewRow> organisationPreviewRows()
{
    static const Organisations organisations;
    return organisations.preview;
}

QStringList organisationList()
{
    return base::textList(kOrganisations);
}

} // namespace tarvel::countries

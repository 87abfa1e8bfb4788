// The stored country lists, one record per country. Texts are kept exactly as the lists
// show them: the Palestinian entry has no alpha-3 code, and withdrawn codes (AN ANT,
// TP TMP, YU YUG, RO ROM) stay listed with the year they were withdrawn, beside the
// codes that replaced them.
#include "countries/countries.h"

#include "shell/texts.h"

#include <algorithm>
#include <vector>

namespace tarvel::countries {

using shell::text;

namespace {

// A country of the extended list. Name first it reads name, " - ", codes; code first it
// reads codes, " - ", name and one blank, unless written otherwise.
struct Country
{
    const char16_t *name;
    const char16_t *codes; // alpha-2, a blank, alpha-3
    const char16_t *codeFirst = nullptr;
};

// In the order the extended list shows by name.
const Country kCountries[] = {
    {u"Австралия", u"AU AUS"},
    {u"Австрия", u"AT AUT"},
    {u"Азербайджан", u"AZ AZE"},
    {u"Аландские о-ва (FI)", u"AX ALA"},
    {u"Албания", u"AL ALB"},
    {u"Алжир", u"DZ DZA"},
    {u"Ангилья о. (GB)", u"AI AIA"},
    {u"Ангола", u"AO AGO"},
    {u"Андорра", u"AD AND"},
    {u"Антарктида", u"AQ ATA"},
    {u"Антигуа и Барбуда", u"AG ATG"},
    {u"Антильские о-ва (NL) (до 2010)", u"AN ANT"},
    {u"Аргентина", u"AR ARG"},
    {u"Армения", u"AM ARM"},
    {u"Аруба (NL)", u"AW ABW"},
    {u"Афганистан", u"AF AFG"},
    {u"Багамы", u"BS BHS"},
    {u"Бангладеш", u"BD BGD"},
    {u"Барбадос", u"BB BRB"},
    {u"Бахрейн", u"BH BHR"},
    {u"Белиз", u"BZ BLZ"},
    {u"Белоруссия", u"BY BLR"},
    {u"Бельгия", u"BE BEL"},
    {u"Бенин", u"BJ BEN"},
    {u"Бермуды (GB)", u"BM BMU"},
    {u"Буве о. (NO)", u"BV BVT"},
    {u"Болгария", u"BG BGR"},
    {u"Боливия", u"BO BOL"},
    {u"Бонайре, Синт-Эстатиус и Саба (NL)", u"BQ BES"},
    {u"Босния и Герцеговина", u"BA BIH"},
    {u"Ботсвана", u"BW BWA"},
    {u"Бразилия", u"BR BRA"},
    {u"Британская территория Индийского океана (GB)", u"IO IOT"},
    {u"Бруней Даруссалам", u"BN BRN"},
    {u"Буркина-Фасо", u"BF BFA"},
    {u"Бурунди", u"BI BDI"},
    {u"Бутан", u"BT BTN"},
    {u"Вануату", u"VU VUT"},
    {u"Ватикан", u"VA VAT"},
    {u"Великобритания", u"GB GBR"},
    {u"Венгрия", u"HU HUN"},
    {u"Венесуэла", u"VE VEN"},
    {u"Виргинские о-ва (GB)", u"VG VGB"},
    {u"Виргинские о-ва (US)", u"VI VIR"},
    {u"Восточное Самоа (US)", u"AS ASM"},
    {u"Восточный Тимор (до 2002)", u"TP TMP"},
    {u"Восточный Тимор", u"TL TLS"},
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
    {u"Германия", u"DE DEU"},
    {u"Гернси (GB)", u"GG GGY"},
    {u"Гибралтар (GB)", u"GI GIB"},
    {u"Гондурас", u"HN HND"},
    {u"Гонконг (CN)", u"HK HKG"},
    {u"Гренада", u"GD GRD"},
    {u"Гренландия (DK)", u"GL GRL"},
    {u"Греция", u"GR GRC"},
    {u"Грузия", u"GE GEO"},
    {u"Гуам (US)", u"GU GUM"},
    {u"Дания", u"DK DNK"},
    {u"Демократическая Республика Конго", u"CD COD"},
    {u"Джерси (GB)", u"JE JEY"},
    {u"Джибути", u"DJ DJI"},
    {u"Доминика", u"DM DMA"},
    {u"Доминиканская Республика", u"DO DOM"},
    {u"Египет", u"EG EGY"},
    {u"Замбия", u"ZM ZMB"},
    {u"Западная Сахара", u"EH ESH"},
    {u"Зимбабве", u"ZW ZWE"},
    {u"Израиль", u"IL ISR"},
    {u"Индия", u"IN IND"},
    {u"Индонезия", u"ID IDN"},
    {u"Иордания", u"JO JOR"},
    {u"Ирак", u"IQ IRQ"},
    {u"Иран", u"IR IRN"},
    {u"Ирландия", u"IE IRL"},
    {u"Исландия", u"IS ISL"},
    {u"Испания", u"ES ESP"},
    {u"Италия", u"IT ITA"},
    {u"Йемен", u"YE YEM"},
    {u"Кабо-Верде", u"CV CPV"},
    {u"Казахстан", u"KZ KAZ"},
    {u"Каймановы о-ва (GB)", u"KY CYM"},
    {u"Камбоджа", u"KH KHM"},
    {u"Камерун", u"CM CMR"},
    {u"Канада", u"CA CAN"},
    {u"Катар", u"QA QAT"},
    {u"Кения", u"KE KEN"},
    {u"Кипр", u"CY CYP"},
    {u"Киргизстан", u"KG KGZ"},
    {u"Кирибати", u"KI KIR"},
    {u"Китай", u"CN CHN"},
    {u"Кокосовые (Киилинг) о-ва (AU)", u"CC CCK"},
    {u"Колумбия", u"CO COL"},
    {u"Коморские о-ва", u"KM COM"},
    {u"Конго", u"CG COG"},
    {u"Коста-Рика", u"CR CRI"},
    {u"Кот-д'Ивуар", u"CI CIV"},
    {u"Куба", u"CU CUB"},
    {u"Кувейт", u"KW KWT"},
    {u"Кука о-ва (NZ)", u"CK COK"},
    {u"Кюрасао (NL)", u"CW CUW"},
    {u"Лаос", u"LA LAO"},
    {u"Латвия", u"LV LVA"},
    {u"Лесото", u"LS LSO"},
    {u"Либерия", u"LR LBR"},
    {u"Ливан", u"LB LBN"},
    {u"Ливия", u"LY LBY"},
    {u"Литва", u"LT LTU"},
    {u"Лихтенштейн", u"LI LIE"},
    {u"Люксембург", u"LU LUX"},
    {u"Маврикий", u"MU MUS"},
    {u"Мавритания", u"MR MRT"},
    {u"Мадагаскар", u"MG MDG"},
    {u"Майотта (FR)", u"YT MYT"},
    {u"Макао (CN)", u"MO MAC"},
    {u"Македония", u"MK MKD"},
    {u"Малави", u"MW MWI"},
    {u"Малайзия", u"MY MYS"},
    {u"Мали", u"ML MLI"},
    {u"Малые удаленные о-ва (US)", u"UM UMI"},
    {u"Мальдивы", u"MV MDV"},
    {u"Мальта", u"MT MLT"},
    {u"Марокко", u"MA MAR"},
    {u"Мартиника (FR)", u"MQ MTQ"},
    {u"Маршалловы о-ва", u"MH MHL"},
    {u"Мексика", u"MX MEX"},
    {u"Микронезия", u"FM FSM"},
    {u"Мозамбик", u"MZ MOZ"},
    {u"Молдавия", u"MD MDA"},
    {u"Монако", u"MC MCO"},
    {u"Монголия", u"MN MNG"},
    {u"Монтсеррат (GB)", u"MS MSR"},
    {u"Мьянма", u"MM MMR"},
    {u"Мэн о. (GB)", u"IM IMN"},
    {u"Намибия", u"NA NAM"},
    {u"Науру", u"NR NRU"},
    {u"Непал", u"NP NPL"},
    {u"Нигер", u"NE NER"},
    {u"Нигерия", u"NG NGA"},
    {u"Нидерланды", u"NL NLD"},
    {u"Никарагуа", u"NI NIC"},
    {u"Ниуэ (NZ)", u"NU NIU"},
    {u"Новая Зеландия", u"NZ NZL"},
    {u"Новая Каледония (FR)", u"NC NCL"},
    {u"Норвегия", u"NO NOR"},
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
    {u"Польша", u"PL POL"},
    {u"Португалия", u"PT PRT"},
    {u"Пуэрто-Рико (US)", u"PR PRI"},
    {u"Реюньон (FR)", u"RE REU"},
    {u"Рождества о. (AU)", u"CX CXR"},
    {u"Россия", u"RU RUS"},
    {u"Руанда", u"RW RWA"},
    {u"Румыния (до 2002)", u"RO ROM"},
    {u"Румыния", u"RO ROU"},
    {u"Сальвадор", u"SV SLV"},
    {u"Самоа", u"WS WSM"},
    {u"Сан Марино", u"SM SMR"},
    {u"Сан-Томе и Принсипи", u"ST STP"},
    {u"Саудовская Аравия", u"SA SAU"},
    {u"Свазиленд", u"SZ SWZ"},
    {u"Свалбард и Ян Мейен о-ва (NO)", u"SJ SJM"},
    {u"Святой Елены о. (GB)", u"SH SHN"},
    {u"Северная Корея (КНДР)", u"KP PRK"},
    {u"Северные Марианские о-ва (US)", u"MP MNP"},
    {u"Сейшельские о-ва", u"SC SYC"},
    {u"Сент-Винсент и Гренадины", u"VC VCT"},
    {u"Сенегал", u"SN SEN"},
    {u"Сен-Бартельми (FR)", u"BL BLM"},
    {u"Сен-Мартен (FR)", u"MF MAF"},
    {u"Сен-Пьер и Микелон (FR)", u"PM SPM"},
    {u"Сент-Китс и Невис", u"KN KNA"},
    {u"Сент-Люсия", u"LC LCA"},
    {u"Сербия", u"RS SRB"},
    {u"Сингапур", u"SG SGP"},
    {u"Синт-Мартен (NL)", u"SX SXM"},
    {u"Сирия", u"SY SYR"},
    {u"Словакия", u"SK SVK"},
    {u"Словения", u"SI SVN"},
    {u"Соединенные Штаты Америки", u"US USA"},
    {u"Соломоновы о-ва", u"SB SLB"},
    {u"Сомали", u"SO SOM"},
    {u"Судан", u"SD SDN"},
    {u"Суринам", u"SR SUR"},
    {u"Сьерра-Леоне", u"SL SLE"},
    {u"Таджикистан", u"TJ TJK"},
    {u"Таиланд", u"TH THA"},
    {u"Тайвань (CN)", u"TW TWN"},
    {u"Танзания", u"TZ TZA"},
    {u"Теркс и Кайкос о-ва (GB)", u"TC TCA"},
    {u"Того", u"TG TGO"},
    {u"Токелау (NZ)", u"TK TKL"},
    {u"Тонга", u"TO TON"},
    {u"Тринидад и Тобаго", u"TT TTO"},
    {u"Тувалу", u"TV TUV"},
    {u"Тунис", u"TN TUN"},
    {u"Туркменистан", u"TM TKM"},
    {u"Турция", u"TR TUR"},
    {u"Уганда", u"UG UGA"},
    {u"Узбекистан", u"UZ UZB"},
    {u"Украина", u"UA UKR"},
    {u"Уоллис и Футуна о-ва (FR)", u"WF WLF"},
    {u"Уругвай", u"UY URY"},
    {u"Фарерские о-ва (DK)", u"FO FRO"},
    {u"Фиджи", u"FJ FJI"},
    {u"Филиппины", u"PH PHL"},
    {u"Финляндия", u"FI FIN"},
    {u"Фолклендские (Мальвинские) о-ва (GB/AR)", u"FK FLK"},
    {u"Франция", u"FR FRA"},
    {u"Французские южные территории (FR)", u"TF ATF"},
    {u"Французская Гвиана (FR)", u"GF GUF"},
    {u"Французская Полинезия (FR)", u"PF PYF"},
    {u"Херд и Макдональд о-ва (AU)", u"HM HMD"},
    {u"Хорватия", u"HR HRV"},
    {u"Центральноафриканская Республика", u"CF CAF"},
    {u"Чад", u"TD TCD"},
    {u"Черногория", u"ME MNE"},
    {u"Чехия", u"CZ CZE"},
    {u"Чили", u"CL CHL"},
    {u"Швейцария", u"CH CHE"},
    {u"Швеция", u"SE SWE"},
    {u"Шри-Ланка", u"LK LKA"},
    {u"Эквадор", u"EC ECU"},
    {u"Экваториальная Гвинея", u"GQ GNQ"},
    {u"Эритрия", u"ER ERI"},
    {u"Эстония", u"EE EST"},
    {u"Эфиопия", u"ET ETH"},
    {u"Югославия (до 2003)", u"YU YUG"},
    {u"Южная Африка", u"ZA ZAF"},
    {u"Южная Георгия и Южные Сандвичевы о-ва (GB)", u"GS SGS"},
    {u"Южная Корея (Республика Корея)", u"KR KOR"},
    {u"Южный Судан", u"SS SSD"},
    {u"Ямайка", u"JM JAM"},
    {u"Япония", u"JP JPN"},
};

// Whether a code-first entry of the short list ends in a blank: most do, some do not.
enum Ending { Bare, Blank };

// A country of the short list, by its codes in the extended list, with its flag in
// "FLAGI" (eight files are not named after the country).
struct Flag
{
    const char16_t *codes;
    const char16_t *file;
    Ending codeFirstEnding;
};

const Flag kFlags[] = {
    {u"AU AUS", u"Австралия.jpg", Blank},
    {u"AT AUT", u"Австрия.JPG", Blank},
    {u"AZ AZE", u"Азербайджан.jpg", Blank},
    {u"AL ALB", u"Албания.JPG", Blank},
    {u"DZ DZA", u"Алжир.jpg", Blank},
    {u"AO AGO", u"Ангола.jpg", Blank},
    {u"AD AND", u"Андорра.JPG", Blank},
    {u"AM ARM", u"Армения.jpg", Blank},
    {u"AF AFG", u"Афганистан.jpg", Bare},
    {u"BY BLR", u"Белоруссия.JPG", Bare},
    {u"BE BEL", u"Бельгия.JPG", Blank},
    {u"BG BGR", u"Болгария.JPG", Blank},
    {u"BA BIH", u"Босния и Герцеговина.JPG", Blank},
    {u"BR BRA", u"Бразилия.jpg", Blank},
    {u"VA VAT", u"Ватикан.JPG", Blank},
    {u"GB GBR", u"Великобритания.JPG", Blank},
    {u"HU HUN", u"Венгрия.JPG", Blank},
    {u"DE DEU", u"Германия.JPG", Blank},
    {u"GL GRL", u"Гренландия.JPG", Blank},
    {u"GR GRC", u"Греция.JPG", Blank},
    {u"GE GEO", u"Грузия.jpg", Blank},
    {u"DK DNK", u"Дания.JPG", Bare},
    {u"EG EGY", u"Египет.jpg", Bare},
    {u"IL ISR", u"Израиль.jpg", Blank},
    {u"IN IND", u"Индия.jpg", Blank},
    {u"IE IRL", u"Ирландия.JPG", Blank},
    {u"IS ISL", u"Исландия.JPG", Blank},
    {u"ES ESP", u"Испания.JPG", Blank},
    {u"IT ITA", u"Италия.JPG", Bare},
    {u"KZ KAZ", u"Казахстан.jpg", Bare},
    {u"CA CAN", u"Канада.jpg", Blank},
    {u"CY CYP", u"Кипр.JPG", Blank},
    {u"KG KGZ", u"Киргизия.jpg", Bare},
    {u"CN CHN", u"Китай.jpg", Bare},
    {u"KP PRK", u"КНДР.jpg", Blank},
    {u"KR KOR", u"Корея.jpg", Bare},
    {u"CU CUB", u"Куба.jpg", Bare},
    {u"LV LVA", u"Латвия.JPG", Bare},
    {u"LB LBN", u"Ливан.jpg", Blank},
    {u"LT LTU", u"Литва.JPG", Blank},
    {u"LI LIE", u"Лихтенштейн.JPG", Blank},
    {u"LU LUX", u"Люксембург.JPG", Blank},
    {u"MK MKD", u"Македония.JPG", Blank},
    {u"MT MLT", u"Мальта.JPG", Bare},
    {u"MX MEX", u"Мексика.jpg", Bare},
    {u"MY MYS", u"Малайзия.jpg", Blank},
    {u"MD MDA", u"Молдавия.JPG", Blank},
    {u"MC MCO", u"Монако.JPG", Blank},
    {u"NL NLD", u"Нидерланды.JPG", Blank},
    {u"NO NOR", u"Норвегия.JPG", Bare},
    {u"PL POL", u"Польша.JPG", Blank},
    {u"PT PRT", u"Португалия.JPG", Blank},
    {u"RU RUS", u"Россия.JPG", Blank},
    {u"RO ROM", u"Румыния.JPG", Blank},
    {u"SM SMR", u"Сан Марино.JPG", Blank},
    {u"SK SVK", u"Словакия.JPG", Blank},
    {u"SI SVN", u"Словения.JPG", Blank},
    {u"US USA", u"США.jpg", Blank},
    {u"TJ TJK", u"Таджикистан.jpg", Blank},
    {u"TH THA", u"Тайланд.jpg", Blank},
    {u"TM TKM", u"Туркмения.jpg", Blank},
    {u"TR TUR", u"Турция.jpg", Blank},
    {u"UZ UZB", u"Узбекистан.jpg", Blank},
    {u"UA UKR", u"Украина.JPG", Blank},
    {u"FI FIN", u"Финляндия.JPG", Blank},
    {u"FR FRA", u"Франция.JPG", Blank},
    {u"HR HRV", u"Хорватия.JPG", Blank},
    {u"CZ CZE", u"Чехия.JPG", Blank},
    {u"CH CHE", u"Швейцария.JPG", Blank},
    {u"SE SWE", u"Швеция.JPG", Blank},
    {u"EE EST", u"Эстония.JPG", Blank},
    {u"YU YUG", u"Югославия.JPG", Blank},
    {u"ZA ZAF", u"ЮАР.jpg", Blank},
    {u"JM JAM", u"Ямайка.jpg", Blank},
    {u"JP JPN", u"Япония.jpg", Blank},
    // Countries added since, and Romania under its current alpha-3 code.
    {u"AX ALA", u"Аландские о-ва.jpg", Blank},
    {u"BQ BES", u"Бонайре.jpg", Blank},
    {u"IO IOT", u"Британская территория Индийского океана.jpg", Blank},
    {u"TL TLS", u"Восточный Тимор.jpg", Blank},
    {u"GG GGY", u"Гернси.jpg", Blank},
    {u"JE JEY", u"Джерси.jpg", Blank},
    {u"CW CUW", u"Кюрасао.jpg", Blank},
    {u"UM UMI", u"Малые удаленные о-ва.jpg", Blank},
    {u"IM IMN", u"Мэн.jpg", Blank},
    {u"RO ROU", u"Румыния.JPG", Blank},
    {u"ST STP", u"Сан-Томе и Принсипи.jpg", Blank},
    {u"BL BLM", u"Сен-Бартельми.jpg", Blank},
    {u"MF MAF", u"Сен-Мартен.jpg", Blank},
    {u"RS SRB", u"Сербия.jpg", Blank},
    {u"SX SXM", u"Синт-Мартен.jpg", Blank},
    {u"TF ATF", u"Французские южные территории.jpg", Blank},
    {u"ME MNE", u"Черногория.jpg", Blank},
    {u"SS SSD", u"Южный Судан.jpg", Blank},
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

const Country &countryWithCodes(const char16_t *codes)
{
    return *std::find_if(std::begin(kCountries), std::end(kCountries),
                         [codes](const Country &c) { return QStringView(c.codes) == QStringView(codes); });
}

// Both entries of every short-list country are keys of the flag preview.
struct ShortList
{
    QStringList byName;
    QStringList byCode;
    shell::KeptTexts texts;
    std::vector<lists::PreviewRow> preview;

    ShortList()
    {
        for (const Flag &f : kFlags) {
            const Country &c = countryWithCodes(f.codes);
            byName << nameFirst(c);
            byCode << codeFirst(c, f.codeFirstEnding);
            const char16_t *picture = texts.keep(QStringLiteral("\\FLAGI\\") + text(f.file));
            preview.push_back({.key = texts.keep(byName.last()), .picture = picture});
            preview.push_back({.key = texts.keep(byCode.last()), .picture = picture});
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
    shell::KeptTexts texts;
    std::vector<lists::PreviewRow> preview;

    Organisations()
    {
        for (const char16_t *entry : kOrganisations) {
            const QString name = shell::withoutTrailingBlanks(entry).toString();
            preview.push_back(
                {.key = entry, .picture = texts.keep(QStringLiteral("\\FLAGI\\") + name + QStringLiteral(".JPG"))});
        }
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
    return shell::textList(kOrganisations);
}

} // namespace tarvel::countries

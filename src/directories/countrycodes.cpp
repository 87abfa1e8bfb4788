// One record per country of the list; the list window's entries and the lookup's rows
// are made from the records. Texts are kept exactly as shown to the user: Latin look-alike
// letters (the "p" in "Андоppа", "Коста-Pика" and others) and irregular spellings are
// deliberate.
#include "directories/countrycodes.h"

#include "base/texts.h"

#include <algorithm>
#include <vector>

namespace tarvel::directories {

using shell::text;

namespace {

// Whether a text ends in one blank. The blank is invisible; which texts have it is kept
// as it always was.
enum Ending { Bare, Blank };

// One record gives the country's list entry and its name-key row. Where its code has no kCodeLines
// entry and it is the first country with that code, it also gives the code row.
struct Country
{
    // Written into the list entry as it stands. The code row's answer uses it with its parentheses
    // removed.
    const char16_t *name; // as the list writes it
    // Keys the code row and ends the answer lines. Several countries may share one, as 1809, 672
    // and 7 are shared.
    int code;
    // Bare gives "Андоppа (33628)". Blank gives "Австралия (61) " with a trailing blank.
    Ending listEnding;             // of the list entry "name (code)"
    // line() uses this for both the name-key answer and a code row built from the record. Андоppа
    // and Казахстан are the only records that set it to Bare.
    Ending answerEnding = Blank;   // of the answer lines that name this country
    // Null means the key is the name. "Антильские о-ва(Нидерландские)" is looked up as "Антильские
    // о-ва Нидерландские".
    const char16_t *key = nullptr; // the name key, where it is not written as the name
    // The name key's answer, where it is not the key, a blank and the code.
    const char16_t *answer = nullptr;
};

// In the list's order, which is the order of the name keys.
const Country kCountries[] = {
    {u"Австралийская Антарктическая терpитория", 672, Bare},
    {u"Австралия", 61, Blank},
    {u"Австрия", 43, Blank},
    {u"Азербайджан", 994, Blank},
    {u"Азорские острова", 351, Bare},
    {u"Албания", 355, Blank},
    {u"Алжир", 213, Blank},
    {u"Ангола", 244, Blank},
    {u"Андоppа", 33628, Bare, Bare},
    {u"Антигуа и Барбуда", 1809, Bare},
    {u"Антильские о-ва(Нидерландские)", 599, Blank, Blank, u"Антильские о-ва Нидерландские"},
    {u"Аомынь(Макао)", 853, Blank, Blank, u"Аомынь Макао"},
    {u"Аргентина", 54, Blank},
    {u"Армения", 374, Blank},
    {u"Аруба(Нид),о.", 297, Blank, Blank, u"Аруба Нид, о."},
    {u"Афганистан", 93, Blank},
    {u"Багамские о-ва", 1809, Bare},
    {u"Бангладеш", 880, Blank},
    {u"Бахрейн", 973, Blank},
    {u"Беларусь", 375, Blank},
    {u"Белиз", 501, Blank},
    {u"Бельгия", 32, Blank},
    {u"Бендзин", 3, Blank},
    {u"Бенин", 229, Blank},
    {u"Бермуды", 18092, Blank},
    {u"Болгария", 359, Blank},
    {u"Боливия", 591, Blank},
    {u"Босния и Герцеговина", 387, Blank},
    {u"Ботсвана", 267, Blank},
    {u"Бразилия", 55, Blank},
    {u"Бруней", 673, Blank},
    {u"Буркина Фасо", 226, Blank},
    {u"Бурунди", 257, Blank},
    {u"Бутан", 975, Blank},
    {u"Бухта Гуантанамо", 53, Bare},
    {u"Вануату", 678, Blank},
    {u"Великобритания", 44, Blank},
    {u"Венгрия", 36, Blank},
    {u"Венесуэла", 58, Blank},
    {u"Виргинские о-ва(Брит)", 180949, Bare, Blank, u"Виргинские о-ва Брит"},
    {u"Виргинские о-ва(США)", 1809, Bare, Blank, u"Виргинские о-ва США"},
    {u"Вознесения,о.", 247, Blank},
    {u"Вьетнам", 84, Blank},
    {u"Габон", 241, Blank},
    {u"Гавайи", 1808, Blank},
    {u"Гаити", 509, Blank},
    {u"Гайана", 592, Blank},
    {u"Гамбия", 220, Blank},
    {u"Гана", 233, Blank},
    {u"Гваделупа", 590, Blank},
    {u"Гватемала", 502, Blank},
    {u"Гвиана Французская", 594, Blank},
    {u"Гвинея", 224, Blank},
    {u"Гвинея экваториальная", 240, Blank},
    {u"Гвинея-Бисау", 245, Blank},
    {u"Германия", 49, Blank},
    {u"Гибралтар", 350, Blank},
    {u"Гондурас", 504, Blank},
    {u"Гонконг", 852, Blank},
    {u"Гренада", 1809, Bare},
    {u"Гренландия", 299, Blank},
    {u"Греция", 30, Blank},
    {u"Грузия", 995, Blank},
    {u"Гуам,о.(США)", 671, Blank, Blank, u"Гуам, о.США", u"Гуам,о.США 671 "},
    {u"Дания", 45, Blank},
    {u"Джибути", 253, Blank},
    {u"Доминика", 1809, Bare},
    {u"Доминиканская респуб.", 1809, Bare},
    {u"Египет", 20, Blank},
    {u"Заир", 243, Blank},
    {u"Замбия", 260, Blank},
    {u"Зимбабве", 263, Blank},
    {u"Израиль", 972, Blank},
    {u"Индия", 91, Blank},
    {u"Индонезия", 62, Blank},
    {u"Иордания", 962, Blank},
    {u"Ирак", 964, Blank},
    {u"Иран", 98, Blank},
    {u"Ирландия", 353, Blank},
    {u"Исландия", 354, Blank},
    {u"Испания", 34, Bare},
    {u"Италия", 39, Blank},
    {u"Йеменская Арабская Pеспублика", 967, Bare},
    {u"Кабо Верде", 238, Blank},
    {u"Казахстан", 7, Bare, Bare},
    {u"Каймановы о-ва", 1809, Bare},
    {u"Камбоджа", 855, Blank},
    {u"Камерун", 237, Blank},
    {u"Канада", 1, Bare},
    {u"Канарские острова", 34, Bare},
    {u"Катар", 974, Blank},
    {u"Кения", 254, Blank},
    {u"Кипр", 357, Blank},
    {u"Кирибати", 686, Blank},
    {u"Китай", 86, Blank},
    {u"КНДР", 850, Blank},
    {u"Кокос,о.", 672, Bare},
    {u"Колумбия", 57, Blank},
    {u"Коморские острова", 269, Blank},
    {u"Конго", 242, Blank},
    {u"Корсика", 3395, Blank},
    {u"Коста-Pика", 506, Bare},
    {u"Кот-д'Ивуар", 225, Blank},
    {u"Куба", 53, Bare},
    {u"Кувейт", 965, Blank},
    {u"Кук острова", 682, Blank},
    {u"Кыргызстан", 996, Blank},
    {u"Лаос", 856, Blank},
    {u"Лесото", 266, Blank},
    {u"Либерия", 231, Blank},
    {u"Ливан", 961, Blank},
    {u"Ливия", 218, Blank},
    {u"Лихтенштейн", 417, Blank},
    {u"Люксембург", 352, Blank},
    {u"Маврикий", 230, Blank},
    {u"Мавритания", 222, Blank},
    {u"Мадагаскар", 261, Blank},
    {u"Мадейра", 35191, Blank},
    {u"Македония", 389, Blank},
    {u"Малави", 265, Blank},
    {u"Малайзия", 60, Blank},
    {u"Мали", 223, Blank},
    {u"Мальдивы", 960, Blank},
    {u"Мальта", 356, Blank},
    {u"Марокко", 212, Blank},
    {u"Мартиника", 596, Blank},
    {u"Маршалловы острова", 692, Blank},
    {u"Мексика", 52, Blank},
    {u"Мианмар", 95, Bare},
    {u"Микронезия", 691, Blank},
    {u"Мозамбик", 258, Blank},
    {u"Монако", 3393, Blank},
    {u"Монголия", 976, Blank},
    {u"Монтсеррат,о.", 180949, Bare},
    {u"Мьянма", 95, Bare},
    {u"Намибия", 264, Blank},
    {u"Нар.Демок.Респуб.Йемен", 969, Blank, Blank, u"Нар. Демок. Респуб. Йемен"},
    {u"Науру", 674, Blank},
    {u"Невис", 180946, Blank},
    {u"Непал", 977, Blank},
    {u"Нигер", 227, Blank},
    {u"Нигерия", 234, Blank},
    {u"Нидерланды", 31, Blank},
    {u"Никарагуа", 505, Blank},
    {u"Ниуэ", 683, Blank},
    {u"Новая Зеландия", 64, Blank},
    {u"Новая Каледония", 687, Blank},
    {u"Норвегия", 47, Blank},
    {u"Норфолк,о.", 672, Bare},
    {u"Объединен.Араб.Эмираты", 971, Blank, Blank, u"Объединен. Араб. Эмираты"},
    {u"Оман", 968, Blank},
    {u"Пакистан", 92, Blank},
    {u"Палау", 680, Blank},
    {u"Панама", 507, Blank},
    {u"Папуа-Новая Гвинея", 675, Blank},
    {u"Парагвай", 595, Blank},
    {u"Перу", 51, Blank},
    {u"Польша", 48, Blank},
    {u"Португалия", 351, Bare},
    {u"Пуэрто-Рико", 1809, Bare},
    {u"Реюньон, остров", 262, Blank},
    {u"Рождества остров", 61, Bare},
    {u"Россия", 7, Bare},
    {u"Руанда", 250, Blank},
    {u"Румыния", 40, Blank},
    {u"Сальвадор", 503, Blank},
    {u"Самоа", 685, Blank},
    {u"Самоа(США)", 684, Blank, Blank, u"Самоа США"},
    {u"Сан-Марино", 39549, Blank},
    {u"Сан-Томе и Принсипи", 239, Blank},
    {u"Саудовская Аравия", 966, Blank},
    {u"Свазиленд", 268, Blank},
    {u"Святой Елены остров", 290, Blank},
    {u"Сейшельские Острова", 248, Blank},
    {u"Сенегал", 221, Blank},
    {u"Сент-Люсия", 180945, Blank},
    {u"Сингапур", 65, Blank},
    {u"Сирия", 963, Blank},
    {u"Словакия", 42, Bare},
    {u"Словения", 38, Bare},
    {u"Соломоновы острова", 677, Blank},
    {u"Сомали", 252, Blank},
    {u"Судан", 249, Blank},
    {u"Суринам", 597, Blank},
    {u"США", 1, Bare},
    {u"Сьерра-Леоне", 232, Blank},
    {u"Таджикистан", 7, Bare},
    {u"Таиланд", 66, Blank},
    {u"Тайвань", 886, Blank},
    {u"Танзания", 255, Blank},
    {u"Тимор", 672, Bare},
    {u"Тиниан остров", 670, Blank},
    {u"Того", 228, Blank},
    {u"Токелау", 690, Blank},
    {u"Тонга", 676, Blank},
    {u"Тринидад и Тобаго", 1809, Bare},
    {u"Тувалу", 688, Blank},
    {u"Тунис", 216, Blank},
    {u"Туркменистан", 993, Blank},
    {u"Турция", 90, Blank},
    {u"Уганда", 256, Blank},
    {u"Узбекистан", 998, Blank},
    {u"Украина", 380, Blank},
    {u"Уругвай", 598, Blank},
    {u"Фарерские острова", 298, Blank},
    {u"Фиджи", 679, Blank},
    {u"Филиппины", 63, Blank},
    {u"Финляндия", 358, Blank},
    {u"Фолклендские острова", 500, Blank},
    {u"Франция", 33, Blank},
    {u"Французская Полинезия (Папеэте)", 689, Blank, Blank, u"Французская Полинезия Папеэте"},
    {u"Хорватия", 38, Bare},
    {u"Центральноафриканская Pеспублика", 236, Bare},
    {u"Чад", 235, Blank},
    {u"Чехословакия", 42, Bare},
    {u"Чили", 56, Blank},
    {u"Швейцария", 41, Blank},
    {u"Швеция", 46, Blank},
    {u"Шри-Ланка", 94, Blank},
    {u"Эквадор", 593, Blank},
    {u"Эритрия", 291, Blank},
    {u"Эфиопия", 251, Blank},
    {u"Югославия", 38, Bare},
    {u"Южн.Африкан.Республика", 27, Blank},
    {u"Южная Коpея", 82, Bare},
    {u"Ямайка", 1809, Bare},
    {u"Япония", 81, Blank},
};

// Codes whose answer is not the one line naming their only country: codes shared by
// several countries (a country may go unnamed, several may share a line) and code 82.
struct CodeLines
{
    int code;
    // Up to three answer lines. Entries that give fewer leave the rest null, as aggregate
    // initialization does.
    const char16_t *lines[3];
};

// codeRow checks this table before kCountries, so an entry here replaces the line that would be
// built from a country. The three lines for 1809 list countries without repeating the code.
const CodeLines kCodeLines[] = {
    {1, {u"Канада 1", u"США 1"}},
    {7, {u"Россия 7", u"Казахстан 7", u"Таджикистан 7"}},
    {34, {u"Испания 34 ", u"Канарские острова 34 "}},
    {38, {u"Словения 38 ", u"Хорватия 38 ", u"Югославия 38 "}},
    {42, {u"Словакия 42", u"Чехословакия 42 "}},
    {53, {u"Куба 53 ", u"Бухта Гуантанамо 53"}},
    {61, {u"Австралия 61 ", u"Рождества остров 61"}},
    {82, {u"Южная Коpея 82 ", u"Корейская Республика Южная Корея 82"}},
    {95, {u"Мианмар 95 ", u"Мьянма 95"}},
    {351, {u"Португалия 351 ", u"Азорские острова 351"}},
    {672, {u"Австралийская Антарктическая терpитория 672 ", u"Норфолк,о. 672, Кокос,о. 672  ", u"Тимор 672 "}},
    {1809,
     {u"Антигуа и Барбуда, Багамские о-ва, Гренада ", u"Виргинские о-ва, Доминиканская рес., Ямайка",
      u"Каймановы о-ва, Пуэрто-Рико, Тринидад и Тобаго "}},
    {180949, {u"Виргинские о-ва Брит 180949 ", u"Монтсеррат,о. 180949 "}},
};

// The name without its parentheses, as the answer to its code writes it:
// "Аруба(Нид),о." answers "АрубаНид,о. 297 ".
QString unbracketed(const char16_t *name)
{
    // Every parenthesis goes but what stood inside stays, with no blank put in its place.
    QString s = text(name);
    s.remove(u'(');
    s.remove(u')');
    return s;
}

QString line(const QString &name, int code, Ending ending)
{
    // line("Австралия", 61, Blank) gives "Австралия 61 ". With Bare the trailing blank is left
    // off.
    return name + u' ' + QString::number(code) + (ending == Blank ? QStringLiteral(" ") : QString());
}

// Every row of the lookup, built once. First comes one row per distinct code in ascending order,
// then one row per record in kCountries order, keyed by its name key.
struct Table
{
    // Texts made while building go through keep, which gives the pointer a row stores. Literals
    // from kCodeLines and kCountries go into rows directly.
    shell::KeptTexts texts;
    std::vector<ResultRow> rows;

    Table()
    {
        std::vector<int> codes;
        for (const Country &c : kCountries)
            codes.push_back(c.code);
        // Sorting and then unique leave each code once. The four records with 672 give a single
        // row keyed "672", and it comes before the row keyed "673".
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        for (int code : codes)
            rows.push_back(codeRow(code));
        for (const Country &c : kCountries) {
            const QString key = c.key ? text(c.key) : text(c.name);
            // Казахстан has neither key nor answer, so its row maps "Казахстан" to "Казахстан 7"
            // without a blank (Bare). Гуам is looked up as "Гуам, о.США" and answers with its own
            // text, "Гуам,о.США 671 ".
            const QString answer = c.answer ? text(c.answer) : line(key, c.code, c.answerEnding);
            // A name row has a single answer line; the other two stay null.
            rows.push_back({texts.keep(key), {texts.keep(answer), nullptr, nullptr}});
        }
    }

    ResultRow codeRow(int code)
    {
        // The key is the code in decimal, which is what the user types to look it up.
        const char16_t *key = texts.keep(QString::number(code));
        // An entry here wins even when only one country has the code, as with 82.
        for (const CodeLines &w : kCodeLines)
            if (w.code == code)
                return {key, {w.lines[0], w.lines[1], w.lines[2]}};
        // Every code in codes came from kCountries, so find_if always finds a record here. The
        // first one in list order is used.
        const Country &c = *std::find_if(std::begin(kCountries), std::end(kCountries),
                                         [code](const Country &c) { return c.code == code; });
        // 297 has no kCodeLines entry, so Аруба(Нид),о. gives the single line shown above
        // unbracketed. 33628 gives "Андоppа 33628" without a blank because its answerEnding is
        // Bare.
        return {key, {texts.keep(line(unbracketed(c.name), code, c.answerEnding)), nullptr, nullptr}};
    }
};

const Table &table()
{
    // A function-local static is built on the first call, only once even when threads race, and is
    // shared by every caller.
    static const Table t;
    return t;
}

} // namespace

std::span<const ResultRow> countryCodeRows()
{
    // Code rows come first, then name rows. The span looks into the static table and stays valid
    // for the rest of the process.
    return table().rows;
}

shell::Answer lookupCountryCode(const QString &input)
{
    // A linear scan for an exact match, where case, blanks and Latin look-alike letters all count;
    // the first matching row wins. Code keys are digits and name keys are not, so "7" finds the
    // code row naming Россия, Казахстан and Таджикистан.
    for (const ResultRow &row : countryCodeRows()) {
        if (input == QStringView(row.key))
            return shell::allLines(text(row.lines[0]), text(row.lines[1]), text(row.lines[2]));
    }
    // When no row matched, the answer is one line, the shared not-found text.
    return shell::allLines(shell::notFoundText());
}

QStringList countryList()
{
    // One entry per kCountries record, in list order. A shared code therefore shows once for each
    // country, and a name key that differs from the name never appears here.
    QStringList out;
    out.reserve(qsizetype(std::size(kCountries)));
    for (const Country &c : kCountries)
        out.append(text(c.name) + QStringLiteral(" (") + QString::number(c.code)
                   + (c.listEnding == Blank ? QStringLiteral(") ") : QStringLiteral(")")));
    return out;
}

shell::Answer countryCodesCommand(const QString &input, const shell::Opener &list)
{
    // Empty input gives an answer with no lines that carries list as its window, so nothing is
    // looked up.
    if (input.isEmpty()) {
        shell::Answer a = shell::allLines({});
        a.window = list;
        return a;
    }
    // Any other input, a code or a name key, goes through the exact-match lookup.
    return lookupCountryCode(input);
}

} // namespace tarvel::directories

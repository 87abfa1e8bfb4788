// One record per city; the lookup's rows and the list window's entries are made from
// the records. Names are kept exactly as shown to the user, irregular spellings included.
#include "directories/timedifferences.h"

#include "base/texts.h"

#include <vector>

namespace tarvel::directories {

using shell::text;

namespace {

struct City
{
    const char16_t *name;
    const char16_t *difference; // "0", "-1", "+4"
    int trailingBlanks = 0;     // after the difference, in the answer and in the list alike
    // The difference the list shows, where it is not the one the lookup answers.
    const char16_t *listed = nullptr;
};

// Благовещенск is listed twice; the first row answers.
const City kCities[] = {
    {u"Абакан", u"+4"},
    {u"Акмала", u"+3"},
    {u"Актюбинск", u"+2"},
    {u"Алм-Ата", u"+3"},
    {u"Анадырь", u"+9"},
    {u"Андижан", u"+3"},
    {u"Аркалык", u"+3"},
    {u"Архангельск", u"0"},
    {u"Астрахань", u"0", 1},
    {u"Ашхабад", u"+2"},
    {u"Баку", u"+1"},
    {u"Барнаул", u"+3", 9, u"+4"},
    {u"Батуми", u"+1"},
    {u"Белгород", u"0"},
    {u"Биробиджан", u"+7"},
    {u"Благовещенск", u"+6"},
    {u"Благовещенск", u"+6"},
    {u"Брянск", u"0"},
    {u"Бухара", u"+2"},
    {u"Владивосток", u"+7"},
    {u"Владикавказ", u"0"},
    {u"Владимир", u"0"},
    {u"Волгоград", u"0"},
    {u"Вологда", u"0"},
    {u"Воронеж", u"0"},
    {u"Горно-Алтайск", u"+4"},
    {u"Грозный", u"0"},
    {u"Гурьев", u"+2"},
    {u"Джамбул", u"+3"},
    {u"Джезказган", u"+3"},
    {u"Джизак", u"+3"},
    {u"Дудинка", u"+4"},
    {u"Душанбе", u"+3"},
    {u"Екатеринбург", u"+2"},
    {u"Ереван", u"+1"},
    {u"Иваново", u"0"},
    {u"Ижевск", u"+1"},
    {u"Иркутск", u"+5"},
    {u"Йошкар-Ола", u"0"},
    {u"Казань", u"0"},
    {u"Калининград", u"-1"},
    {u"Калуга", u"0"},
    {u"Караганда", u"+3"},
    {u"Карши", u"+2"},
    {u"Кемерово", u"+4"},
    {u"Кзыл-Орда", u"+2"},
    {u"Киров", u"0"},
    {u"Кокчетав", u"+3"},
    {u"Кострома", u"0"},
    {u"Красноводск", u"+2"},
    {u"Краснодар", u"0"},
    {u"Красноярск", u"+4"},
    {u"Куляб", u"+3"},
    {u"Курган", u"+2"},
    {u"Курск", u"0"},
    {u"Кустанай", u"+2"},
    {u"Кызыл", u"+4"},
    {u"Ленинабад", u"+3"},
    {u"Липецк", u"0"},
    {u"Магадан", u"+8"},
    {u"Майкоп", u"0"},
    {u"Мары", u"+2"},
    {u"Махачкала", u"0"},
    {u"Москва", u"0", 9},
    {u"Мурманск", u"0"},
    {u"Нальчик", u"0"},
    {u"Нарьян-Мар", u"0"},
    {u"Нижний Новгород", u"0"},
    {u"Новгород", u"0"},
    {u"Новосибирск", u"+3"},
    {u"Нукус", u"+2"},
    {u"Омск", u"+3"},
    {u"Орел", u"0"},
    {u"Оренбург", u"+2"},
    {u"Ош", u"+3"},
    {u"Павлодар", u"+3"},
    {u"Пенза", u"0"},
    {u"Пермь", u"+2"},
    {u"Петрозаводск", u"0"},
    {u"Петропавловск", u"+3"},
    {u"Петропавловск-Камчатский", u"+9"},
    {u"Пржевальск", u"+3"},
    {u"Псков", u"0"},
    {u"Ростов-на-Дону", u"0"},
    {u"Рязань", u"0"},
    {u"Салехард", u"+2"},
    {u"Самара", u"+1"},
    {u"Самарканд", u"+2"},
    {u"Санкт-Петербург", u"0"},
    {u"Саранск", u"0"},
    {u"Саратов", u"0"},
    {u"Семипалатинск", u"+3"},
    {u"Смоленск", u"0"},
    {u"Сочи", u"0"},
    {u"Ставрополь", u"0"},
    {u"Степанакерт", u"+1"},
    {u"Сухуми", u"+1"},
    {u"Сыктывкар", u"0"},
    {u"Талды-Курган", u"+3"},
    {u"Тамбов", u"0"},
    {u"Ташауз", u"+2"},
    {u"Ташкент", u"+3"},
    {u"Тбилиси", u"+1"},
    {u"Тверь", u"0"},
    {u"Термез", u"+2"},
    {u"Томск", u"+3", 8, u"+4"},
    {u"Тула", u"0"},
    {u"Тюмень", u"+2"},
    {u"Улан-Уде", u"+5"},
    {u"Ульяновск", u"+1"},
    {u"Уральск", u"+2"},
    {u"Ургенч", u"+2"},
    {u"Усть-Каменогорск", u"+3"},
    {u"Уфа", u"+2"},
    {u"Фергана", u"+3"},
    {u"Фрунзе", u"+3"},
    {u"Хабаровск", u"+7"},
    {u"Ханты-Мансийск", u"+2"},
    {u"Хорог", u"+3"},
    {u"Чарджоу", u"+2"},
    {u"Чебоксары", u"0"},
    {u"Челябинск", u"+2"},
    {u"Черкесск", u"0"},
    {u"Чимкент", u"+3"},
    {u"Чита", u"+6"},
    {u"Шевченко", u"+2"},
    {u"Элиста", u"0"},
    {u"Южно-Сахалинск", u"+8"},
    {u"Якутск", u"+6"},
    {u"Ярославль", u"0"},
};

QString entry(const City &c, const char16_t *difference)
{
    return text(c.name) + QStringLiteral("  ") + text(difference) + QString(c.trailingBlanks, u' ');
}

struct Table
{
    shell::KeptTexts texts;
    std::vector<TimeRow> rows;

    Table()
    {
        for (const City &c : kCities)
            rows.push_back({c.name, texts.keep(entry(c, c.difference))});
    }
};

} // namespace

std::span<const TimeRow> timeRows()
{
    static const Table table;
    return table.rows;
}

shell::Answer lookupTimeDifference(const QString &input)
{
    for (const TimeRow &row : timeRows()) {
        if (input == QStringView(row.key))
            return shell::firstLineOnly(text(row.answer));
    }
    return shell::firstLineOnly(shell::notFoundText());
}

QStringList timeList()
{
    QStringList out;
    out.reserve(qsizetype(std::size(kCities)));
    for (const City &c : kCities)
        out.append(entry(c, c.listed ? c.listed : c.difference));
    return out;
}

shell::Answer timeDifferenceCommand(const QString &input, const shell::Opener &list)
{
    if (input.isEmpty()) {
        shell::Answer a = shell::allLines({});
        a.window = list;
        return a;
    }
    return lookupTimeDifference(input);
}

} // namespace tarvel::directories

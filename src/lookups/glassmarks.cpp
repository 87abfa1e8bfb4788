#include "lookups/glassmarks.h"

#include "base/texts.h"

namespace tarvel::lookups {

using namespace shell;

namespace {

// Numbers missing here (15, 30, 33-36, 38-41) are answered "НЕ НАЙДЕН!". "29-Эстония"
// and "43 - Япония." are shown as written.
constexpr GlassMark marks[] = {
    {u"1", u"1 - Германия"},
    {u"2", u"2 - Франция"},
    {u"3", u"3 - Италия"},
    {u"4", u"4 - Нидерланды"},
    {u"5", u"5 - Швеция"},
    {u"6", u"6 - Бельгия"},
    {u"7", u"7 - Венгрия"},
    {u"8", u"8 - Чехия"},
    {u"9", u"9 - Испания"},
    {u"10", u"10 - Югославия"},
    {u"11", u"11 - Англия"},
    {u"12", u"12 - Австрия"},
    {u"13", u"13 - Люксембург"},
    {u"14", u"14 - Швейцария"},
    {u"16", u"16 - Норвегия"},
    {u"17", u"17 - Финляндия"},
    {u"18", u"18 - Дания"},
    {u"19", u"19 - Румыния"},
    {u"20", u"20 - Польша"},
    {u"21", u"21 - Португалия"},
    {u"22", u"22 - Россия"},
    {u"23", u"23 - Греция"},
    {u"24", u"24 - Ирландия"},
    {u"25", u"25 - Хорватия"},
    {u"26", u"26 - Словения"},
    {u"27", u"27 - Словакия"},
    {u"28", u"28 - Беларусь"},
    {u"29", u"29-Эстония"},
    {u"31", u"31 - Босния и Герцеговина"},
    {u"32", u"32 - Латвия"},
    {u"37", u"37 - Турция"},
    {u"42", u"42 - Европейское сообщество"},
    {u"43", u"43 - Япония."},
};

} // namespace

std::span<const GlassMark> glassMarks()
{
    return marks;
}

shell::Answer glassLookup(const QString &text)
{
    if (text.isEmpty())
        return shell::emptiedWithMessage(QStringLiteral("Введите цифровое обозначение страны-изготовителя"));
    for (const GlassMark &m : marks) {
        if (text == QStringView(m.key))
            return allLines(shell::text(m.country));
    }
    return allLines(notFoundText());
}

} // namespace tarvel::lookups

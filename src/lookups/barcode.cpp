#include "lookups/barcode.h"

#include "base/numbers.h"
#include "lookups/elementstring.h"

#include <QHash>

#include <iterator>

namespace tarvel::lookups {

using namespace shell;

namespace {

// A run of consecutive keys that share one answer; single keys have first == last.
struct PrefixRun
{
    const char16_t *first;
    const char16_t *last;
    const char16_t *text;
};

const PrefixRun kTwoCharacterRuns[] = {
    {u"00", u"13", u"00-13 - США и Канада"}, {u"30", u"37", u"30-37 - Франция"},
    {u"40", u"44", u"40-44 - Германия"},     {u"45", u"45", u"45, 49 - Япония"},
    {u"49", u"49", u"45, 49 - Япония"},      {u"46", u"46", u"460-469 - РОССИЯ"},
    {u"50", u"50", u"50 - Великобритания"},  {u"54", u"54", u"54 - Бельгия, Люксембург"},
    {u"57", u"57", u"57 - Дания"},           {u"64", u"64", u"64 - Финляндия"},
    {u"70", u"70", u"70 - Норвегия"},        {u"73", u"73", u"73 - Швеция"},
    {u"76", u"76", u"76 - Швейцария"},       {u"80", u"83", u"80-83 - Италия"},
    {u"84", u"84", u"84 - Испания"},         {u"87", u"87", u"87 - Нидерланды"},
    {u"90", u"91", u"90-91 - Австрия"},      {u"93", u"93", u"93 - Австралия"},
    {u"94", u"94", u"94 - Новая Зеландия"},  {u"99", u"99", u"99 - Купоны"},
};

const PrefixRun kThreeCharacterRuns[] = {
    {u"380", u"380", u"380 - Болгария"},
    {u"383", u"383", u"383 - Словения"},
    {u"385", u"385", u"385 - Хорватия"},
    {u"387", u"387", u"387 - Босния-Герцеговина"},
    {u"471", u"471", u"471 - Тайвань"},
    {u"474", u"474", u"474 - Эстония"},
    {u"475", u"475", u"475 - Латвия"},
    {u"476", u"476", u"476 - Азербайджан"},
    {u"477", u"477", u"477 - Литва"},
    {u"478", u"478", u"478 - Узбекистан"},
    {u"479", u"479", u"479 - Шри-Ланка"},
    {u"480", u"480", u"480 - Филиппины"},
    {u"481", u"481", u"481 - Беларусь"},
    {u"482", u"482", u"482 - Украина"},
    {u"484", u"484", u"484 - Молдова"},
    {u"485", u"485", u"485 - Армения"},
    {u"486", u"486", u"486 - Грузия"},
    {u"487", u"487", u"487 - Казахстан"},
    {u"489", u"489", u"489 - Гонконг"},
    {u"520", u"520", u"520 - Греция"},
    {u"528", u"528", u"528 - Ливан"},
    {u"529", u"529", u"529 - Кипр"},
    {u"531", u"531", u"531 - Македония"},
    {u"535", u"535", u"535 - Мальта"},
    {u"539", u"539", u"539 - Ирландия"},
    {u"560", u"560", u"560 - Португалия"},
    {u"569", u"569", u"569 - Исландия"},
    {u"590", u"590", u"590 - Польша"},
    {u"594", u"594", u"594 - Румыния"},
    {u"599", u"599", u"599 - Венгрия"},
    {u"600", u"601", u"600-601 - Южная Африка"},
    {u"609", u"609", u"609 - Маврикий"},
    {u"611", u"611", u"611 - Марокко"},
    {u"613", u"613", u"613 - Алжир"},
    {u"616", u"616", u"616 - Кения"},
    {u"619", u"619", u"619 - Тунис"},
    {u"621", u"621", u"621 - Сирия"},
    {u"622", u"622", u"622 - Египет"},
    {u"625", u"625", u"625 - Иордания"},
    {u"626", u"626", u"626 - Иран"},
    {u"628", u"628", u"628 - Саудовская Аравия"},
    {u"690", u"693", u"690-693 - Китай"},
    {u"729", u"729", u"729 - Израиль"},
    {u"740", u"740", u"740 - Гватемала"},
    {u"741", u"741", u"741 - Сальвадор"},
    {u"742", u"742", u"742 - Гондурас"},
    {u"743", u"743", u"743 - Никарагуа"},
    {u"744", u"744", u"744 - Коста-Рика"},
    {u"745", u"745", u"745 - Панама"},
    {u"746", u"746", u"746 - Доминиканская Республика"},
    {u"750", u"750", u"750 - Мексика"},
    {u"759", u"759", u"759 - Венесуэла"},
    {u"770", u"770", u"770 - Колумбия"},
    {u"773", u"773", u"773 - Уругвай"},
    {u"775", u"775", u"775 - Перу"},
    {u"777", u"777", u"777 - Боливия"},
    {u"779", u"779", u"779 - Аргентина"},
    {u"780", u"780", u"780 - Чили"},
    {u"784", u"784", u"784 - Парагвай"},
    {u"786", u"786", u"786 - Эквадор"},
    {u"789", u"789", u"789 - Бразилия"},
    {u"850", u"850", u"850 - Куба"},
    {u"858", u"858", u"858 - Словакия"},
    {u"859", u"859", u"859 - Чехия"},
    {u"860", u"860", u"860 - Югославия"},
    {u"867", u"867", u"867 - Северная Корея"},
    {u"869", u"869", u"869 - Турция"},
    {u"880", u"880", u"880 - Южная Корея"},
    {u"885", u"885", u"885 - Таиланд"},
    {u"888", u"888", u"888 - Сингапур"},
    {u"890", u"890", u"890 - Индия"},
    {u"893", u"893", u"893 - Вьетнам"},
    {u"899", u"899", u"899 - Индонезия"},
    {u"955", u"955", u"955 - Малайзия"},
    {u"958", u"958", u"958 - Макао"},
    {u"977", u"977", u"977 - Периодические издания"},
    {u"978", u"979", u"978-979 - Книги"},
    {u"980", u"980", u"980 - Возвратные квитанции"},
    {u"981", u"982", u"981-982 - Валютные купоны"},
};

QList<BarcodePrefix> expand(const PrefixRun *begin, const PrefixRun *end)
{
    QList<BarcodePrefix> keys;
    for (const PrefixRun *run = begin; run != end; ++run) {
        const QString first = QString::fromUtf16(run->first);
        const int width = int(first.size());
        const int last = QString::fromUtf16(run->last).toInt();
        for (int k = first.toInt(); k <= last; ++k)
            keys.append({QStringLiteral("%1").arg(k, width, 10, QLatin1Char('0')), QString::fromUtf16(run->text)});
    }
    return keys;
}

QHash<QString, QString> makeIndex()
{
    QHash<QString, QString> index;
    for (int width : {2, 3})
        for (const BarcodePrefix &p : barcodePrefixes(width))
            index.insert(p.key, p.text);
    return index;
}

const QString kEnterValue = QStringLiteral("Введите значение");
const QString kNotDigital = QStringLiteral("Неверно введено значение штрихового кода (должно быть цифровое значение)");
const QString kBadLength = QStringLiteral("В коде должно быть 13 или 8 цифр.");

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A marking code typed by a scanner: the answer is for the product inside it, and the
// lines below say what else it carries.
shell::Answer elementStringAnswer(const QString &first, const ElementString &e)
{
    const QStringList more = elementStringLines(e);
    return shell::allLines(first, more.value(0), more.value(1));
}

} // namespace

QList<BarcodePrefix> barcodePrefixes(int width)
{
    if (width == 2)
        return expand(std::begin(kTwoCharacterRuns), std::end(kTwoCharacterRuns));
    if (width == 3)
        return expand(std::begin(kThreeCharacterRuns), std::end(kThreeCharacterRuns));
    return {};
}

QString countryByBarcodePrefix(QStringView text)
{
    static const QHash<QString, QString> index = makeIndex();
    // Keys are compared as text of their own width: a shorter input can only equal a
    // key of its own length, so "4" and "47" find nothing while "471" does.
    for (qsizetype width : {2, 3}) {
        const auto hit = index.constFind(shell::prefixOf(text, width).toString());
        if (hit != index.cend() && hit.key().size() == width)
            return hit.value();
    }
    return {};
}

shell::Answer barcodeCountryLookup(const QString &input)
{
    if (input.isEmpty())
        return shell::emptiedWithMessage(kEnterValue);
    if (const std::optional<ElementString> e = readElementString(input))
        return elementStringAnswer(countryOfGtin(e->gtin), *e);
    const QString country = countryByBarcodePrefix(input);
    return firstLineOnly(country.isEmpty() ? notFoundText() : country);
}

int expectedCheckDigit(QStringView code)
{
    const qsizetype n = code.size();
    if (n != 13 && n != 8)
        return -1;
    int sum = 0;
    int weight = 3;
    for (qsizetype i = n - 2; i >= 0; --i) {
        if (!isAsciiDigit(code[i]))
            return -1;
        sum += (code[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

QString countryOfGtin(QStringView gtin14)
{
    // The first digit of a GTIN-14 tells the packing level; the prefix follows it.
    const QString country = countryByBarcodePrefix(gtin14.mid(1));
    return country.isEmpty() ? notFoundText() : country;
}

shell::Answer barcodeCheckLookup(const QString &input)
{
    // An element string is only recognised with its GTIN's check digit right.
    if (const std::optional<ElementString> e = readElementString(input))
        return elementStringAnswer(codeRightText(), *e);
    shell::Answer a;
    const bool numeric = shell::leadingNumber(input) != 0;
    if (numeric && (input.size() == 13 || input.size() == 8)) {
        // A code that starts with a number but holds a sign, a blank, a point or a letter
        // has no check digit to compare; say so rather than give a verdict on it.
        const int expected = expectedCheckDigit(input);
        if (expected < 0 || !isAsciiDigit(input.back())) {
            a.messagesAfter = {kNotDigital};
            return a;
        }
        const bool right = input.back().unicode() - u'0' == expected;
        return firstLineOnly(right ? codeRightText() : codeWrongText());
    }
    if (!numeric)
        a.messagesBefore = {kNotDigital};
    a.lines = {QString(), QString(), QString()};
    a.messagesAfter = {kBadLength};
    return a;
}

QString codeRightText()
{
    return QStringLiteral("КОД ВЕРЕН");
}

QString codeWrongText()
{
    return QStringLiteral("КОД НЕВЕРЕН");
}

} // namespace tarvel::lookups

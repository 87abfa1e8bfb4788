/*
 * Holds the laundry-care and packaging symbol tables as constant arrays of UTF-16 literals and
 * serves them in two forms: entry texts for the lists, and preview rows that pair each entry with
 * its pictures and explanation. Both forms keep table order, so an entry has the same index in the
 * entry list and in the preview rows. The preview rows are built on first use and point straight
 * into the literals.
 */
#include "charts/symbols.h"

#include <vector>

namespace tarvel::charts {

namespace {

// Every field holds a literal; an empty literal stands for an absent item.
struct LaundrySymbol
{
    const char16_t *entry;         // list text, also the key the typed text must equal
    const char16_t *firstPicture;  // fixed name in the data folder
    const char16_t *secondPicture; // empty when the meaning has one form
    const char16_t *explanation;   // empty, a single blank, or the text
};

// A packaging row has a single picture and no explanation.
struct PackagingSymbol
{
    const char16_t *entry;
    const char16_t *picture;
};

// Texts are shown as written: entries 2, 8, 9 and 18 (and some explanations) end in a
// blank; "Cухая" begins with a Latin C; the washing temperatures use the Cyrillic С
// after the degree sign, the hand-wash explanation a Latin C and the ironing entries a
// Latin C after a blank; the two gentle-cleaning entries differ only in a double blank,
// each following its own solvent entry. Numbers 25 and 35 are not used.
constexpr LaundrySymbol laundry[] = {
    {u"Стирка изделий с кипячением", u"\\IWS\\1.JPG", u"",
     u"Изделия из хлопка и льна, белое или цветное, но стойкое к кипячению белье"},
    {u"Стирка изделий в горячей воде при 60°С", u"\\IWS\\2.JPG", u"\\IWS\\3.JPG",
     u"Изделия, не стойкие к кипячению, например, тонкое белье из хлопка или полиэстровых тканей "},
    {u"Стирка температуре 40°С", u"\\IWS\\4.JPG", u"\\IWS\\5.JPG",
     u"Стирка изделий с нейтральными моющими средствами в теплой воде при максимальной температуре 40°С. "
     u"Например, это темные, цветные или пестрые изделия из хлопка, полиэстровых и меланжевых тканей, "
     u"тонкое белье из вискозы и синтетических волокон"},
    {u"Стирка температуре 30°С", u"\\IWS\\6.JPG", u"\\IWS\\7.JPG", u""},
    {u"Допускается только ручная стирка", u"\\IWS\\8.JPG", u"",
     u"Нельзя ни тереть такую вещь, ни отжимать. Чаще всего эти текстильные изделия не подлежат стирке в "
     u"стиральной машине. Лучшая температура стирки - 30°C- 40°C, в зависимости от изделия"},
    {u"Можно стирать", u"\\IWS\\10.JPG", u"", u" "},
    {u"Не стирать", u"\\IWS\\9.JPG", u"", u"Такие изделия следует подвергать химической чистке"},
    {u"Щадящая стирка", u"\\IWS\\11.JPG", u"",
     u"Нужно точно выдерживать температуру воды, не подвергать эти вещи сильной механической обработке, "
     u"при отжиме использовать медленный режим центрифуги "},
    {u"Деликатная стирка", u"\\IWS\\12.JPG", u"", u"Минимальная механическая обработка и быстрое полоскание "},
    {u"Можно сушить", u"\\IWS\\13.JPG", u"", u""},
    {u"Не сушить", u"\\IWS\\14.JPG", u"", u""},
    {u"Можно выжимать и сушить в стиральной машине или электросушилке", u"\\IWS\\15.JPG", u"", u""},
    {u"Нельзя выжимать и сушить в стиральной машине или электросушилке", u"\\IWS\\16.JPG", u"", u""},
    {u"Нельзя отжимать", u"\\IWS\\17.JPG", u"\\IWS\\40.JPG", u""},
    {u"Сушить при низкой температуре", u"\\IWS\\18.JPG", u"", u""},
    {u"Сушить при средней температуре", u"\\IWS\\19.JPG", u"", u""},
    {u"Сушить при высокой температуре", u"\\IWS\\20.JPG", u"", u""},
    {u"Щадящие отжим и сушка ", u"\\IWS\\21.JPG", u"", u""},
    {u"Деликатные отжим и сушка", u"\\IWS\\22.JPG", u"", u""},
    {u"Сушите на плечиках для одежды", u"\\IWS\\41.JPG", u"", u""},
    {u"Можно вешать для сушки", u"\\IWS\\23.JPG", u"", u""},
    {u"Сушить на горизонтальной поверхности", u"\\IWS\\24.JPG", u"", u""},
    {u"Cухая чистка (химчистка)", u"\\IWS\\26.JPG", u"", u""},
    {u"Не подвергать химчистке", u"\\IWS\\27.JPG", u"", u""},
    {u"Химчистка с любым растворителем", u"\\IWS\\28.JPG", u"", u""},
    {u"Разрешается химчистка с тетрахлорэтиленом, перхлорэтиленом", u"\\IWS\\29.JPG", u"",
     u"Химчистка с использованием тетрахлорэтилена, перхлорэтилена, бензина для заправки зажигалок, чистого спирта"},
    {u"Щадящая чистка с использованием тех же средств", u"\\IWS\\30.JPG", u"", u""},
    {u"Разрешается химчистка только с тетрахлорэтиленом", u"\\IWS\\31.JPG", u"", u""},
    {u"Щадящая чистка с использованием тех  же средств", u"\\IWS\\32.JPG", u"", u""},
    {u"Можно отбеливать", u"\\IWS\\33.JPG", u"", u""},
    {u"Нельзя отбеливать", u"\\IWS\\34.JPG", u"", u""},
    {u"Нельзя гладить", u"\\IWS\\36.JPG", u"", u""},
    {u"Можно гладить при температуре до 110 C", u"\\IWS\\39.JPG", u"", u""},
    {u"Можно гладить при температуре до 150 C", u"\\IWS\\38.JPG", u"", u""},
    {u"Можно гладить при температуре выше 150 C (до 200 C)", u"\\IWS\\37.JPG", u"", u""},
    {u"Можно гладить, но нельзя отпаривать", u"\\IWS\\42.JPG", u"", u""},
};

// The list sorts itself; the picture numbers follow another order. Number 12 is not used.
constexpr PackagingSymbol packaging[] = {
    {u"Беречь от влаги", u"\\UPZN\\1.jpg"},
    {u"Беречь от излучения", u"\\UPZN\\2.jpg"},
    {u"Беречь от нагрева", u"\\UPZN\\3.jpg"},
    {u"Верх", u"\\UPZN\\4.jpg"},
    {u"Вес нетто (без упаковки)", u"\\UPZN\\5.jpg"},
    {u"Другие виды пластика", u"\\UPZN\\23.jpg"},
    {u"Зеленая точка", u"\\UPZN\\6.jpg"},
    {u"Знак ГОСТ Р (Ростест)", u"\\UPZN\\25.jpg"},
    {u"Знак качества СССР", u"\\UPZN\\24.jpg"},
    {u"Изготовлено из переработанного сырья или пригодно для переработке", u"\\UPZN\\14.jpg"},
    {u"Кислота", u"\\UPZN\\7.jpg"},
    {u"Не выбрасывать!", u"\\UPZN\\8.jpg"},
    {u"Огнеопасно!", u"\\UPZN\\9.jpg"},
    {u"Ограничение температуры", u"\\UPZN\\10.jpg"},
    {u"Осторожно, хрупкое!", u"\\UPZN\\11.jpg"},
    {u"Поливинилхлорид ПВХ PVC", u"\\UPZN\\19.jpg"},
    {u"Полипропилен PP", u"\\UPZN\\21.jpg"},
    {u"Полистирол PS", u"\\UPZN\\22.jpg"},
    {u"Полиэтилен высокой плотности HDPE", u"\\UPZN\\18.jpg"},
    {u"Полиэтилен низкой плотности LDPE", u"\\UPZN\\20.jpg"},
    {u"Полиэтилентерфталат PETE", u"\\UPZN\\17.jpg"},
    {u"Стандарт Европейского сообщества", u"\\UPZN\\26.jpg"},
    {u"Товар изготовлен из нетоксичного материала", u"\\UPZN\\13.jpg"},
    {u"Упаковку следует выбросить в урну", u"\\UPZN\\15.jpg"},
    {u"Центр тяжести", u"\\UPZN\\16.jpg"},
};

} // namespace

// Builds a new list on each call, one string per table row in table order, with every blank kept
// as written.
QStringList laundryEntries()
{
    QStringList out;
    for (const LaundrySymbol &s : laundry)
        out << QString::fromUtf16(s.entry);
    return out;
}

// Works as laundryEntries does, for the packaging table.
QStringList packagingEntries()
{
    QStringList out;
    for (const PackagingSymbol &s : packaging)
        out << QString::fromUtf16(s.entry);
    return out;
}

namespace {

// Turns an empty literal into a null pointer, so the preview row treats that item as absent. A
// single blank is not empty and stays, so that explanation is still present.
const char16_t *orNull(const char16_t *text)
{
    // Every field passed in is a literal in the tables, never null, so reading its first character
    // is always possible.
    return *text ? text : nullptr;
}

} // namespace

std::span<const lists::PreviewRow> laundryPreview()
{
    // The vector is built on the first call only, through the language's once-only initialisation
    // of function statics. It lives to the end of the program, so the returned span stays valid.
    static const std::vector<lists::PreviewRow> rows = [] {
        std::vector<lists::PreviewRow> out;
        for (const LaundrySymbol &s : laundry)
            out.push_back({.key = s.entry,
                           .picture = s.firstPicture,
                           .secondPicture = orNull(s.secondPicture),
                           .text = orNull(s.explanation)});
        return out;
    }();
    return rows;
}

std::span<const lists::PreviewRow> packagingPreview()
{
    static const std::vector<lists::PreviewRow> rows = [] {
        std::vector<lists::PreviewRow> out;
        for (const PackagingSymbol &s : packaging)
            out.push_back({.key = s.entry, .picture = s.picture});
        return out;
    }();
    return rows;
}

} // namespace tarvel::charts

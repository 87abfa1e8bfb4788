#include "lookups/additives.h"

#include "base/numbers.h"
#include "base/texts.h"

#include <algorithm>

namespace tarvel::lookups {

using namespace shell;

namespace {

constexpr const char16_t *kDigestion = u"Нарушает пищеварение";
constexpr const char16_t *kHazardous = u"Опасный";
constexpr const char16_t *kCarcinogen = u"Канцероген";
constexpr const char16_t *kBanned = u"Запрещен";
constexpr const char16_t *kDoubtful = u"Сомнителен";
constexpr const char16_t *kSkin = u"Нарушает функции кожи";
constexpr const char16_t *kDangerous = u"Опасен";
constexpr const char16_t *kRash = u"Вызывает сыпь";
constexpr const char16_t *kHypertension = u"Противопоказан при гипертонии";
constexpr const char16_t *kVeryHazardous = u"Очень опасный";
constexpr const char16_t *kCholesterol = u"Содержит много холестерина";
constexpr const char16_t *kVeryDangerousBanned = u"Очень опасен, запрещен";
constexpr const char16_t *kDangerous160A = u"160A-Опасен";
constexpr const char16_t *kVitaminB1 = u" Разрушает витамин B1";
constexpr const char16_t *kDigestion450A = u"Нарушает пищеварение, 450A-Опасен";

// Sorted by number.
const Additive kAdditives[] = {
    {102, kDangerous, u"Тартразин", nullptr},
    {103, kBanned, u"Алканет", nullptr},
    {104, kDoubtful, u"Хинолиновый желтый", nullptr},
    {105, kBanned, nullptr, nullptr},
    {106, kBanned, nullptr, nullptr},
    {110, kDangerous, u"Желтый солнечный закат", nullptr},
    {111, kBanned, nullptr, nullptr},
    {120, kBanned, u"Кармины", nullptr},
    {121, kBanned, u"Цитрусовый красный 2", nullptr},
    {122, kDoubtful, u"Азорубин", nullptr},
    {123, kVeryDangerousBanned, u"Амарант", nullptr},
    {124, kDangerous, u"Понсо 4R", nullptr},
    {125, kBanned, u"Понсо SX", nullptr},
    {126, kBanned, nullptr, nullptr},
    {127, kDangerous, u"Эритрозин", nullptr},
    {129, kHazardous, u"Красный очаровательный AC", nullptr},
    {130, kBanned, nullptr, nullptr},
    {131, kCarcinogen, u"Синий патентованный V", nullptr},
    {141, kDoubtful, u"Медные комплексы хлорофиллов", nullptr},
    {142, kCarcinogen, u"Зеленый S", nullptr},
    {150, kDoubtful, u"Сахарный колер", nullptr},
    {151, kDoubtful, u"Черный блестящий BN", nullptr},
    {152, kBanned, u"Уголь", nullptr},
    {153, kCarcinogen, u"Уголь растительный", nullptr},
    {154, kDigestion, u"Коричневый FK", nullptr},
    {155, kHazardous, u"Коричневый HT", nullptr},
    {160, kDangerous160A, u"Каротины: b -каротин синтетический, экстракты натуральных каротинов", nullptr},
    {161, kDoubtful, nullptr, nullptr},
    {171, kDoubtful, u"Диоксид титана", nullptr},
    {173, kDoubtful, u"Алюминий", nullptr},
    {180, kDoubtful, u"Литолрубин BK", nullptr},
    {191, kBanned, nullptr, nullptr},
    {201, kHazardous, u"Сорбат натрия", nullptr},
    {210, kCarcinogen, u"Бензойная кислота", nullptr},
    {211, kCarcinogen, u"Бензоат натрия", nullptr},
    {212, kCarcinogen, u"Бензоат калия", nullptr},
    {213, kCarcinogen, u"Бензоат кальция", nullptr},
    {214, kCarcinogen, u"Этилпарабен", nullptr},
    {215, kCarcinogen, u"Этилпарабен натрия", nullptr},
    {216, kCarcinogen, u"Пропилпарабен", nullptr},
    {219, kCarcinogen, u"Метилпарабен натрия", nullptr},
    {220, kVitaminB1, u"Диоксид серы", nullptr},
    {221, kDigestion, u"Сульфит натрия", nullptr},
    {222, kHazardous, u"Гидросульфит натрия", nullptr},
    {223, kHazardous, u"Пиросульфит натрия", nullptr},
    {224, kDigestion, u"Пиросульфит калия", nullptr},
    {226, kDigestion, u"Сульфит кальция", nullptr},
    {228, kHazardous, u"Гидросульфит калия", nullptr},
    {230, kSkin, u"Дифенил", nullptr},
    {231, kSkin, u"Ортофенилфенол", nullptr},
    {232, kSkin, u"Ортофенилфенолят натрия", nullptr},
    {233, kSkin, u"Тиабендазол", nullptr},
    {239, kCarcinogen, u"Гексаметилентетрамин", nullptr},
    {240, kBanned, u"Формальдегид", nullptr},
    {241, kDoubtful, u"Гуаяковая смола", nullptr},
    {242, kHazardous, u"Диметилдикарбонат", nullptr},
    {249, kCarcinogen, u"Нитрит калия", nullptr},
    {250, kHypertension, u"Нитрит натрия", nullptr},
    {251, kHypertension, u"Нитрат натрия", nullptr},
    {252, kHypertension, u"Нитрат калия", nullptr},
    {270, kHazardous, u"Молочная кислота", nullptr},
    {271, kCarcinogen, nullptr, nullptr},
    {280, kCarcinogen, u"Пропионовая кислота", nullptr},
    {281, kCarcinogen, u"Пропионат натрия", nullptr},
    {282, kCarcinogen, u"Пропионат кальция", nullptr},
    {283, kCarcinogen, u"Пропионат калия", nullptr},
    {310, kRash, u"Пропилгаллат", nullptr},
    {311, kRash, u"Октилгаллат", nullptr},
    {312, kRash, u"Додецилгаллат", nullptr},
    {320, kCholesterol, u"Бутилгидроксианизол", nullptr},
    {321, kCholesterol, u"Бутилгидрокситолуол", nullptr},
    {330, kCarcinogen, u"Лимонная кислота", nullptr},
    {338, kDigestion, u"Ортофосфорная кислота", nullptr},
    {339, kDigestion, u"Фосфаты натрия", nullptr},
    {340, kDigestion, u"Фосфаты калия", nullptr},
    {341, kDigestion, u"Фосфаты кальция", nullptr},
    {343, kDigestion, u"Фосфаты магния", nullptr},
    {400, kHazardous, u"Альгиновая кислота", nullptr},
    {401, kHazardous, u"Альгинат натрия", nullptr},
    {402, kHazardous, u"Альгинат калия", nullptr},
    {403, kHazardous, u"Альгинат аммония", nullptr},
    {404, kHazardous, u"Альгинат кальция", nullptr},
    {405, kHazardous, u"Пропиленгликольальгинат", nullptr},
    {407, kDigestion, u"Каррагинан", nullptr},
    {450, kDigestion450A, u"Пирофосфаты", nullptr},
    {451, kDigestion, u"Tрифосфаты", nullptr},
    {452, kDigestion, u"Полифосфаты", nullptr},
    {453, kDigestion, nullptr, nullptr},
    {454, kDigestion, u" ", nullptr},
    {455, kDigestion, nullptr, nullptr},
    {456, kDigestion, nullptr, nullptr},
    {461, kDigestion, u"Метилцеллюлоза", nullptr},
    {462, kDigestion, u"Этилцеллюлоза", nullptr},
    {463, kDigestion, u"Гидроксипропилцеллюлоза", nullptr},
    {465, kDigestion, u"Метилэтилцеллюлоза", nullptr},
    {466, kDigestion, u"Карбоксиметилцеллюлоза", nullptr},
    {477, kDoubtful, u"Эфиры пропиленгликоля и жирных кислот", nullptr},
    {501, kHazardous, u"Карбонаты калия", nullptr},
    {502, kHazardous, u" ", nullptr},
    {503, kHazardous, u"Карбонаты аммония", nullptr},
    {510, kVeryHazardous, u" ", nullptr},
    {513, kVeryHazardous, u"Серная кислота", nullptr},
    {527, kVeryHazardous, u"Гидроксид аммония", nullptr},
    {620, kHazardous, u"Глутаминовая кислота", nullptr},
    {626, kDigestion, u"Гуаниловая кислота", nullptr},
    {627, kDigestion, u"Гуанилат натрия", nullptr},
    {628, kDigestion, u"Гуанилат калия", nullptr},
    {629, kDigestion, u"Гуанилат кальция", nullptr},
    {630, kDigestion, u"Инозиновая кислота", nullptr},
    {631, kDigestion, u"Инозинат натрия", nullptr},
    {632, kDigestion, u"Инозинат калия", nullptr},
    {633, kDigestion, u"Инозинат кальция", nullptr},
    {634, kDigestion, u"Рибонуклеотиды кальция", nullptr},
    {635, kDigestion, u"Рибонуклеотиды натрия", nullptr},
    {636, kHazardous, u"Мальтол", nullptr},
    {637, kHazardous, u"Этилмальтол", nullptr},
    {907, kRash, u"Воск микрокристаллический", nullptr},
    {951, kSkin, u"Аспартам", nullptr},
    {952, kBanned, u"Цикламаты", nullptr},
    {954, kCarcinogen, u"Сахарин и его натриевые, калиевые и кальциевые соли", nullptr},
    {1105, kSkin, u"Лизоцим", u"Консервант"},
};

const AdditiveGroup kGroups[] = {
    {100, 199, u"Группа - красители"},
    {200, 299, u"Группа - консерванты"},
    {300, 399, u"Группа - антиокислители"},
    {400, 499, u"Группа - cтабилизаторы, загустители"},
    {500, 599, u"Группа - эмульгаторы (создают однородную смесь)"},
    {600, 699, u"Группа - усилители вкуса и аромата"},
    {900, 999, u"Группа - пеногасители"},
};

} // namespace

std::span<const Additive> additiveTable()
{
    return kAdditives;
}

std::span<const AdditiveGroup> additiveGroups()
{
    return kGroups;
}

const Additive *findAdditive(double value)
{
    const auto it = std::find_if(std::begin(kAdditives), std::end(kAdditives),
                                 [value](const Additive &a) { return a.number == value; });
    return it == std::end(kAdditives) ? nullptr : it;
}

shell::Answer additiveLookup(const QString &input)
{
    shell::Answer a;
    if (input.isEmpty()) {
        a.messagesAfter = {QStringLiteral("Введите значение маркировки")};
        return a;
    }
    const double v = shell::leadingNumber(input);
    if (v == 0) {
        a.messagesAfter = {QStringLiteral("Неверно введена маркировка")};
        return a;
    }
    QString hazard, name, group;
    if (const Additive *entry = findAdditive(v)) {
        hazard = text(entry->hazard);
        name = text(entry->name);
        group = text(entry->ownGroup);
    }
    for (const AdditiveGroup &g : kGroups)
        if (g.from <= v && v <= g.to)
            group = text(g.text);
    a.lines = {hazard.isEmpty() ? notFoundText() : hazard, name, group};
    return a;
}

} // namespace tarvel::lookups

#include "converters/units.h"

#include "shell/numbers.h"

namespace tarvel::converters {

namespace {
constexpr Column L = Column::Left;
constexpr Column R = Column::Right;
} // namespace

const UnitFamily &lengthUnits()
{
    // The statute mile is rounded to 1609 m and the French league taken as 4440 m.
    static const UnitFamily family{
        QStringLiteral("Form4"),
        QStringLiteral("Линейные меры - Linear Measure "),
        5460, 375, 4680,
        {
            {QStringLiteral("Верста"), L, 1560, 1066.8},
            {QStringLiteral("Сажень"), L, 1920, 2.1336},
            {QStringLiteral("Аршин"), L, 2280, 0.7112},
            {QStringLiteral("Вершок"), L, 2640, 0.04445},
            {QStringLiteral("Морская миля mile (ml) межд."), L, 3000, 1852},
            {QStringLiteral("Миля mile (ml)"), L, 3360, 1609},
            {QStringLiteral("Кабельтов (межд.)"), L, 3720, 185.2},
            {QStringLiteral("Ярд yard (yd)"), L, 4080, 0.9144},
            {QStringLiteral("Фут foot (ft)"), R, 1560, 0.3048},
            {QStringLiteral("Дюйм inch (in)"), R, 1920, 0.0254},
            {QStringLiteral("Лье (Франция)"), R, 2280, 4440},
            {QStringLiteral("Километр"), R, 2640, 1000},
            {QStringLiteral("Метр"), R, 3000, 1},
            {QStringLiteral("Сантиметр"), R, 3360, 0.01},
            {QStringLiteral("Миллиметр"), R, 3720, 0.001},
        }};
    return family;
}

const UnitFamily &areaUnits()
{
    // The boxes stand alphabetically on screen, so unit numbers jump around the columns.
    // The desyatina is the state one: 2400 square sazhens.
    static const UnitFamily family{
        QStringLiteral("Form5"),
        QStringLiteral("Меры площади - Square Measure"),
        5070, 255, 4320,
        {
            {QStringLiteral("Десятина"), L, 2640, 10925.4},
            {QStringLiteral("Кв. метр"), L, 3720, 1},
            {QStringLiteral("Акр"), L, 1560, 4047},
            {QStringLiteral("Тауншип township"), R, 2640, 93240000},
            {QStringLiteral("Руд"), R, 2280, 1012},
            {QStringLiteral("Кв. миля square mile (ml2)"), R, 1560, 2590000},
            {QStringLiteral("Кв. ярд square yard (yd2)"), R, 1920, 0.8361},
            {QStringLiteral("Цин (Китай) 100 му"), R, 3360, 66700},
            {QStringLiteral("Тю (Япония)"), R, 3000, 9900},
            {QStringLiteral("Джериб (Иран)"), L, 3000, 1100},
            {QStringLiteral("Кв. километр"), L, 3360, 1000000},
            {QStringLiteral("Гектар"), L, 2280, 10000},
            {QStringLiteral("Ар"), L, 1920, 100},
        }};
    return family;
}

const UnitFamily &volumeUnits()
{
    static const UnitFamily family{
        QStringLiteral("Form6"),
        QStringLiteral("Меры объема - Cubic Measure"),
        6165, 255, 5400,
        {
            {QStringLiteral("Баррель (межд.)"), L, 1560, 163.7},
            {QStringLiteral("Баррель нефтяной (США)"), L, 1920, 159},
            {QStringLiteral("Бушель (Великобр.)"), L, 2280, 36.37},
            {QStringLiteral("Бушель (США)"), L, 2640, 35.24},
            {QStringLiteral("Галлон жид. (США) и стар. (Великобр.) gallons"), L, 3000, 3.785},
            {QStringLiteral("Галлон обыкновенный (Великобр.) gallons"), L, 3360, 4.546},
            {QStringLiteral("Галлон сухой (для сыпучих тел) gallons"), L, 3720, 4.405},
            {QStringLiteral("Кварта жид. (США) quarts"), L, 4080, 0.9464},
            {QStringLiteral("Кварта имперская (Великобр.) quarts"), L, 4440, 1.136},
            {QStringLiteral("Кварта сухая - для сыпучих тел (США) quarts"), L, 4800, 1.101},
            {QStringLiteral("Кубический дюйм"), R, 1560, 0.01639},
            {QStringLiteral("Пинта жидкостная (США) pints"), R, 3000, 0.4732},
            {QStringLiteral("Пинта имперская (Великобр.) pints"), R, 3360, 0.5683},
            {QStringLiteral("Пинта сухая - для сыпучих тел (США) pints"), R, 3720, 0.5506},
            {QStringLiteral("Чарка"), R, 4080, 0.123},
            {QStringLiteral("Штоф"), R, 4440, 1.23},
            {QStringLiteral("Литр (куб. дециметр)"), R, 2640, 1},
            {QStringLiteral("Куб. метр"), R, 1920, 1000},
            {QStringLiteral("Куб. сантиметр (мл)"), R, 2280, 0.001},
        }};
    return family;
}

const UnitFamily &weightUnits()
{
    static const UnitFamily family{
        QStringLiteral("Form7"),
        QStringLiteral("Меры веса - Weight Measure"),
        5415, 255, 4680,
        {
            {QStringLiteral("Берковец"), L, 1560, 163.8},
            {QStringLiteral("Грамм"), L, 1920, 0.001},
            {QStringLiteral("Доля"), L, 2280, 0.000044},
            {QStringLiteral("Золотник"), L, 2640, 0.0043},
            {QStringLiteral("Килограмм"), L, 3000, 1},
            {QStringLiteral("Лот"), L, 3360, 0.0128},
            {QStringLiteral("Пуд"), L, 3720, 16.38},
            {QStringLiteral("Стон stone"), L, 4080, 6.35},
            {QStringLiteral("Тонна (длинная) ton (tn)"), R, 1560, 1016},
            {QStringLiteral("Тонна (короткая) ton (sh.tn)"), R, 1920, 907.2},
            {QStringLiteral("Унция ounce (oz)"), R, 2280, 0.02835},
            {QStringLiteral("Унция тройская или аптекарская ounce (oz)"), R, 2640, 0.0311},
            {QStringLiteral("Фунт торговый pound (lb)"), R, 3000, 0.4536},
            {QStringLiteral("Фунт тройский или аптекарский pound (lb)"), R, 3360, 0.3732},
            {QStringLiteral("Центнер (длинный) hundredweight (long)"), R, 3720, 50.8},
            {QStringLiteral("Центнер (короткий) hundredweight (short)"), R, 4080, 45.36},
        }};
    return family;
}

bool isGreyRow(int topTwips)
{
    return ((topTwips - firstRowTopTwips) / rowStepTwips) % 2 == 0;
}

QString twoUnitsNeededMessage()
{
    return QStringLiteral("Нужно выбрать две единицы измерения");
}

Amount readAmount(QStringView typed)
{
    const double x = shell::leadingNumber(typed);
    if (x == 0)
        return {1, true};
    return {x, false};
}

double convert(double amount, double fromFactor, double toFactor)
{
    const double product = amount * fromFactor;
    return product / toFactor;
}

} // namespace tarvel::converters

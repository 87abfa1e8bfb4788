#include "converters/units.h"

#include "shell/numbers.h"

namespace tarvel::converters {

const UnitFamily &lengthUnits()
{
    // The statute mile is rounded to 1609 m and the French league taken as 4440 m.
    static const UnitFamily family{
        QStringLiteral("Form4"),
        QStringLiteral("Линейные меры - Linear Measure "),
        {
            {QStringLiteral("Верста"), 1066.8},
            {QStringLiteral("Сажень"), 2.1336},
            {QStringLiteral("Аршин"), 0.7112},
            {QStringLiteral("Вершок"), 0.04445},
            {QStringLiteral("Морская миля mile (ml) межд."), 1852},
            {QStringLiteral("Миля mile (ml)"), 1609},
            {QStringLiteral("Кабельтов (межд.)"), 185.2},
            {QStringLiteral("Ярд yard (yd)"), 0.9144},
            {QStringLiteral("Фут foot (ft)"), 0.3048},
            {QStringLiteral("Дюйм inch (in)"), 0.0254},
            {QStringLiteral("Лье (Франция)"), 4440},
            {QStringLiteral("Километр"), 1000},
            {QStringLiteral("Метр"), 1},
            {QStringLiteral("Сантиметр"), 0.01},
            {QStringLiteral("Миллиметр"), 0.001},
        }};
    return family;
}

const UnitFamily &areaUnits()
{
    // The desyatina is the state one: 2400 square sazhens.
    static const UnitFamily family{
        QStringLiteral("Form5"),
        QStringLiteral("Меры площади - Square Measure"),
        {
            {QStringLiteral("Десятина"), 10925.4},
            {QStringLiteral("Кв. метр"), 1},
            {QStringLiteral("Акр"), 4047},
            {QStringLiteral("Тауншип township"), 93240000},
            {QStringLiteral("Руд"), 1012},
            {QStringLiteral("Кв. миля square mile (ml2)"), 2590000},
            {QStringLiteral("Кв. ярд square yard (yd2)"), 0.8361},
            {QStringLiteral("Цин (Китай) 100 му"), 66700},
            {QStringLiteral("Тю (Япония)"), 9900},
            {QStringLiteral("Джериб (Иран)"), 1100},
            {QStringLiteral("Кв. километр"), 1000000},
            {QStringLiteral("Гектар"), 10000},
            {QStringLiteral("Ар"), 100},
        }};
    return family;
}

const UnitFamily &volumeUnits()
{
    static const UnitFamily family{
        QStringLiteral("Form6"),
        QStringLiteral("Меры объема - Cubic Measure"),
        {
            {QStringLiteral("Баррель (межд.)"), 163.7},
            {QStringLiteral("Баррель нефтяной (США)"), 159},
            {QStringLiteral("Бушель (Великобр.)"), 36.37},
            {QStringLiteral("Бушель (США)"), 35.24},
            {QStringLiteral("Галлон жид. (США) и стар. (Великобр.) gallons"), 3.785},
            {QStringLiteral("Галлон обыкновенный (Великобр.) gallons"), 4.546},
            {QStringLiteral("Галлон сухой (для сыпучих тел) gallons"), 4.405},
            {QStringLiteral("Кварта жид. (США) quarts"), 0.9464},
            {QStringLiteral("Кварта имперская (Великобр.) quarts"), 1.136},
            {QStringLiteral("Кварта сухая - для сыпучих тел (США) quarts"), 1.101},
            {QStringLiteral("Кубический дюйм"), 0.01639},
            {QStringLiteral("Пинта жидкостная (США) pints"), 0.4732},
            {QStringLiteral("Пинта имперская (Великобр.) pints"), 0.5683},
            {QStringLiteral("Пинта сухая - для сыпучих тел (США) pints"), 0.5506},
            {QStringLiteral("Чарка"), 0.123},
            {QStringLiteral("Штоф"), 1.23},
            {QStringLiteral("Литр (куб. дециметр)"), 1},
            {QStringLiteral("Куб. метр"), 1000},
            {QStringLiteral("Куб. сантиметр (мл)"), 0.001},
        }};
    return family;
}

const UnitFamily &weightUnits()
{
    static const UnitFamily family{
        QStringLiteral("Form7"),
        QStringLiteral("Меры веса - Weight Measure"),
        {
            {QStringLiteral("Берковец"), 163.8},
            {QStringLiteral("Грамм"), 0.001},
            {QStringLiteral("Доля"), 0.000044},
            {QStringLiteral("Золотник"), 0.0043},
            {QStringLiteral("Килограмм"), 1},
            {QStringLiteral("Лот"), 0.0128},
            {QStringLiteral("Пуд"), 16.38},
            {QStringLiteral("Стон stone"), 6.35},
            {QStringLiteral("Тонна (длинная) ton (tn)"), 1016},
            {QStringLiteral("Тонна (короткая) ton (sh.tn)"), 907.2},
            {QStringLiteral("Унция ounce (oz)"), 0.02835},
            {QStringLiteral("Унция тройская или аптекарская ounce (oz)"), 0.0311},
            {QStringLiteral("Фунт торговый pound (lb)"), 0.4536},
            {QStringLiteral("Фунт тройский или аптекарский pound (lb)"), 0.3732},
            {QStringLiteral("Центнер (длинный) hundredweight (long)"), 50.8},
            {QStringLiteral("Центнер (короткий) hundredweight (short)"), 45.36},
        }};
    return family;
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

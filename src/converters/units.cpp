#include "converters/units.h"

#include "base/numbers.h"

namespace tarvel::converters {

const UnitFamily &lengthUnits()
{
    // The statute mile is rounded to 1609 m and the French league taken as 4440 m.
    static const UnitFamily family{u"Form4",
                                   u"Линейные меры - Linear Measure ",
                                   {
                                       {u"Верста", 1066.8},
                                       {u"Сажень", 2.1336},
                                       {u"Аршин", 0.7112},
                                       {u"Вершок", 0.04445},
                                       {u"Морская миля mile (ml) межд.", 1852},
                                       {u"Миля mile (ml)", 1609},
                                       {u"Кабельтов (межд.)", 185.2},
                                       {u"Ярд yard (yd)", 0.9144},
                                       {u"Фут foot (ft)", 0.3048},
                                       {u"Дюйм inch (in)", 0.0254},
                                       {u"Лье (Франция)", 4440},
                                       {u"Километр", 1000},
                                       {u"Метр", 1},
                                       {u"Сантиметр", 0.01},
                                       {u"Миллиметр", 0.001},
                                   }};
    return family;
}

const UnitFamily &areaUnits()
{
    // The desyatina is the state one: 2400 square sazhens.
    static const UnitFamily family{u"Form5",
                                   u"Меры площади - Square Measure",
                                   {
                                       {u"Десятина", 10925.4},
                                       {u"Кв. метр", 1},
                                       {u"Акр", 4047},
                                       {u"Тауншип township", 93240000},
                                       {u"Руд", 1012},
                                       {u"Кв. миля square mile (ml2)", 2590000},
                                       {u"Кв. ярд square yard (yd2)", 0.8361},
                                       {u"Цин (Китай) 100 му", 66700},
                                       {u"Тю (Япония)", 9900},
                                       {u"Джериб (Иран)", 1100},
                                       {u"Кв. километр", 1000000},
                                       {u"Гектар", 10000},
                                       {u"Ар", 100},
                                   }};
    return family;
}

const UnitFamily &volumeUnits()
{
    static const UnitFamily family{u"Form6",
                                   u"Меры объема - Cubic Measure",
                                   {
                                       {u"Баррель (межд.)", 163.7},
                                       {u"Баррель нефтяной (США)", 159},
                                       {u"Бушель (Великобр.)", 36.37},
                                       {u"Бушель (США)", 35.24},
                                       {u"Галлон жид. (США) и стар. (Великобр.) gallons", 3.785},
                                       {u"Галлон обыкновенный (Великобр.) gallons", 4.546},
                                       {u"Галлон сухой (для сыпучих тел) gallons", 4.405},
                                       {u"Кварта жид. (США) quarts", 0.9464},
                                       {u"Кварта имперская (Великобр.) quarts", 1.136},
                                       {u"Кварта сухая - для сыпучих тел (США) quarts", 1.101},
                                       {u"Кубический дюйм", 0.01639},
                                       {u"Пинта жидкостная (США) pints", 0.4732},
                                       {u"Пинта имперская (Великобр.) pints", 0.5683},
                                       {u"Пинта сухая - для сыпучих тел (США) pints", 0.5506},
                                       {u"Чарка", 0.123},
                                       {u"Штоф", 1.23},
                                       {u"Литр (куб. дециметр)", 1},
                                       {u"Куб. метр", 1000},
                                       {u"Куб. сантиметр (мл)", 0.001},
                                   }};
    return family;
}

const UnitFamily &weightUnits()
{
    static const UnitFamily family{u"Form7",
                                   u"Меры веса - Weight Measure",
                                   {
                                       {u"Берковец", 163.8},
                                       {u"Грамм", 0.001},
                                       {u"Доля", 0.000044},
                                       {u"Золотник", 0.0043},
                                       {u"Килограмм", 1},
                                       {u"Лот", 0.0128},
                                       {u"Пуд", 16.38},
                                       {u"Стон stone", 6.35},
                                       {u"Тонна (длинная) ton (tn)", 1016},
                                       {u"Тонна (короткая) ton (sh.tn)", 907.2},
                                       {u"Унция ounce (oz)", 0.02835},
                                       {u"Унция тройская или аптекарская ounce (oz)", 0.0311},
                                       {u"Фунт торговый pound (lb)", 0.4536},
                                       {u"Фунт тройский или аптекарский pound (lb)", 0.3732},
                                       {u"Центнер (длинный) hundredweight (long)", 50.8},
                                       {u"Центнер (короткий) hundredweight (short)", 45.36},
                                   }};
    return family;
}

QString twoUnitsNeededMessage()
{
    return QStringLiteral("Нужно выбрать две единицы измерения");
}

QString conversionText(const QString &from, const QString &to, const QString &result)
{
    const QString what = QStringLiteral("Перевод из «%1» в «%2»").arg(from.simplified(), to.simplified());
    return result.isEmpty() ? what : what + QStringLiteral(": ") + result;
}

Amount readAmount(QStringView typed)
{
    const double x = shell::amountNumber(typed);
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

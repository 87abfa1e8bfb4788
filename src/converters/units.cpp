#include "converters/units.h"

#include "base/numbers.h"

#include <vector>

namespace tarvel::converters {

namespace {

constexpr Column L = Column::Left;
constexpr Column R = Column::Right;

const std::vector<UnitFamily> &families()
{
    static const std::vector<UnitFamily> all{
        {
            // The statute mile is rounded to 1609 m and the French league taken as 4440 m.
            .formName = u"Form4",
            .caption = u"Линейные меры - Linear Measure ",
            .chooserCaption = u"Линейные меры - Linear Measure ",
            .heightTwips = 5460,
            .secondCaptionHeightTwips = 375,
            .buttonTopTwips = 4680,
            .units =
                {
                    {u"Верста", 1066.8, L, 1560},
                    {u"Сажень", 2.1336, L, 1920},
                    {u"Аршин", 0.7112, L, 2280},
                    {u"Вершок", 0.04445, L, 2640},
                    {u"Морская миля mile (ml) межд.", 1852, L, 3000},
                    {u"Миля mile (ml)", 1609, L, 3360},
                    {u"Кабельтов (межд.)", 185.2, L, 3720},
                    {u"Ярд yard (yd)", 0.9144, L, 4080},
                    {u"Фут foot (ft)", 0.3048, R, 1560},
                    {u"Дюйм inch (in)", 0.0254, R, 1920},
                    {u"Лье (Франция)", 4440, R, 2280},
                    {u"Километр", 1000, R, 2640},
                    {u"Метр", 1, R, 3000},
                    {u"Сантиметр", 0.01, R, 3360},
                    {u"Миллиметр", 0.001, R, 3720},
                },
        },
        {
            // The desyatina is the state one: 2400 square sazhens. The boxes stand
            // alphabetically on screen, so unit numbers jump around the columns.
            .formName = u"Form5",
            .caption = u"Меры площади - Square Measure",
            .chooserCaption = u"Меры площади - Square Measure\n",
            .heightTwips = 5070,
            .secondCaptionHeightTwips = 255,
            .buttonTopTwips = 4320,
            .units =
                {
                    {u"Десятина", 10925.4, L, 2640},
                    {u"Кв. метр", 1, L, 3720},
                    {u"Акр", 4047, L, 1560},
                    {u"Тауншип township", 93240000, R, 2640},
                    {u"Руд", 1012, R, 2280},
                    {u"Кв. миля square mile (ml2)", 2590000, R, 1560},
                    {u"Кв. ярд square yard (yd2)", 0.8361, R, 1920},
                    {u"Цин (Китай) 100 му", 66700, R, 3360},
                    {u"Тю (Япония)", 9900, R, 3000},
                    {u"Джериб (Иран)", 1100, L, 3000},
                    {u"Кв. километр", 1000000, L, 3360},
                    {u"Гектар", 10000, L, 2280},
                    {u"Ар", 100, L, 1920},
                },
        },
        {
            .formName = u"Form6",
            .caption = u"Меры объема - Cubic Measure",
            .chooserCaption = u"Меры объема - Cubic Measure",
            .heightTwips = 6165,
            .secondCaptionHeightTwips = 255,
            .buttonTopTwips = 5400,
            .units =
                {
                    {u"Баррель (межд.)", 163.7, L, 1560},
                    {u"Баррель нефтяной (США)", 159, L, 1920},
                    {u"Бушель (Великобр.)", 36.37, L, 2280},
                    {u"Бушель (США)", 35.24, L, 2640},
                    {u"Галлон жид. (США) и стар. (Великобр.) gallons", 3.785, L, 3000},
                    {u"Галлон обыкновенный (Великобр.) gallons", 4.546, L, 3360},
                    {u"Галлон сухой (для сыпучих тел) gallons", 4.405, L, 3720},
                    {u"Кварта жид. (США) quarts", 0.9464, L, 4080},
                    {u"Кварта имперская (Великобр.) quarts", 1.136, L, 4440},
                    {u"Кварта сухая - для сыпучих тел (США) quarts", 1.101, L, 4800},
                    {u"Кубический дюйм", 0.01639, R, 1560},
                    {u"Пинта жидкостная (США) pints", 0.4732, R, 3000},
                    {u"Пинта имперская (Великобр.) pints", 0.5683, R, 3360},
                    {u"Пинта сухая - для сыпучих тел (США) pints", 0.5506, R, 3720},
                    {u"Чарка", 0.123, R, 4080},
                    {u"Штоф", 1.23, R, 4440},
                    {u"Литр (куб. дециметр)", 1, R, 2640},
                    {u"Куб. метр", 1000, R, 1920},
                    {u"Куб. сантиметр (мл)", 0.001, R, 2280},
                },
        },
        {
            .formName = u"Form7",
            .caption = u"Меры веса - Weight Measure",
            .chooserCaption = u"Меры веса - Weight Measure\n",
            .heightTwips = 5415,
            .secondCaptionHeightTwips = 255,
            .buttonTopTwips = 4680,
            .units =
                {
                    {u"Берковец", 163.8, L, 1560},
                    {u"Грамм", 0.001, L, 1920},
                    {u"Доля", 0.000044, L, 2280},
                    {u"Золотник", 0.0043, L, 2640},
                    {u"Килограмм", 1, L, 3000},
                    {u"Лот", 0.0128, L, 3360},
                    {u"Пуд", 16.38, L, 3720},
                    {u"Стон stone", 6.35, L, 4080},
                    {u"Тонна (длинная) ton (tn)", 1016, R, 1560},
                    {u"Тонна (короткая) ton (sh.tn)", 907.2, R, 1920},
                    {u"Унция ounce (oz)", 0.02835, R, 2280},
                    {u"Унция тройская или аптекарская ounce (oz)", 0.0311, R, 2640},
                    {u"Фунт торговый pound (lb)", 0.4536, R, 3000},
                    {u"Фунт тройский или аптекарский pound (lb)", 0.3732, R, 3360},
                    {u"Центнер (длинный) hundredweight (long)", 50.8, R, 3720},
                    {u"Центнер (короткий) hundredweight (short)", 45.36, R, 4080},
                },
        },
    };
    return all;
}

} // namespace

std::span<const UnitFamily> unitFamilies()
{
    return families();
}

const UnitFamily &lengthUnits()
{
    return families()[0];
}

const UnitFamily &areaUnits()
{
    return families()[1];
}

const UnitFamily &volumeUnits()
{
    return families()[2];
}

const UnitFamily &weightUnits()
{
    return families()[3];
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

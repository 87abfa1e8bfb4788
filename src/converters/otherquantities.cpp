#include "converters/otherquantities.h"

#include "base/numbers.h"
#include "base/texts.h"
#include "converters/units.h"

#include <limits>

namespace tarvel::converters {

const QuantityPair &quantityPair(int row)
{
    // The constants are the program's own and stay as they are: km/h to m/s uses 0.278,
    // not 1 / 3.6, so the two speed directions are not inverses of each other.
    static constexpr double fiveNinths = 5.0 / 9.0;
    static const QuantityPair pairs[quantityPairCount] = {
        {u"Дж", u"Кал", false, [](double x) { return x * 4.19; }, [](double x) { return x / 4.19; }},
        {u" Л. С.", u"кВт", false, [](double x) { return x / 0.735499; }, [](double x) { return x * 0.735499; }},
        {u"км/ч", u"м/с", false, [](double x) { return x * 3.6; }, [](double x) { return x * 0.278; }},
        {u"мм вод. ст.", u"Па", false, [](double x) { return x / 9.807; }, [](double x) { return x * 9.807; }},
        {u"мм рт. ст.", u"Па", false, [](double x) { return x / 133.322; }, [](double x) { return x * 133.322; }},
        {u"Градусы F", u"Градусы С", true, [](double x) { return x / fiveNinths + 32; },
         [](double x) { return (x - 32) * fiveNinths; }},
    };
    // Checked in every build: a wrong row must not read beside the table.
    if (row < 1 || row > quantityPairCount) {
        static const QuantityPair none{u"", u"", false};
        return none;
    }
    return pairs[row - 1];
}

OtherConversion convertOther(const QuantityPair &pair, Direction direction, QStringView typed)
{
    if (!pair.toLeft || !pair.toRight)
        return {std::numeric_limits<double>::quiet_NaN(), QString(), QString(), false};
    const bool toLeft = direction == Direction::ToLeft;

    Amount amount{shell::amountNumber(typed), false};
    if (!pair.temperature)
        amount = readAmount(typed);

    return {(toLeft ? pair.toLeft : pair.toRight)(amount.value),
            shell::text(toLeft ? pair.rightCaption : pair.leftCaption),
            shell::text(toLeft ? pair.leftCaption : pair.rightCaption), amount.resetToOne};
}

} // namespace tarvel::converters

#pragma once
// The four families of units the unit converter windows convert between, and the
// arithmetic they share.

#include <QList>
#include <QString>
#include <QStringView>

namespace tarvel::converters {

struct Unit
{
    const char16_t *caption;
    double factor; // one unit in the family's base unit
};

struct UnitFamily
{
    const char16_t *formName;
    const char16_t *caption;
    QList<Unit> units; // unit number n is units[n - 1]
};

const UnitFamily &lengthUnits(); // Form4, metres
const UnitFamily &areaUnits();   // Form5, square metres
const UnitFamily &volumeUnits(); // Form6, litres
const UnitFamily &weightUnits(); // Form7, kilograms

// What the convert button says while fewer than two units are chosen.
QString twoUnitsNeededMessage();

// What a screen reader says of a conversion: the two units as shown and the result
// (without one: the conversion an arrow button makes).
QString conversionText(const QString &from, const QString &to, const QString &result);

// The typed amount, with "," or "." before its fraction (shell::amountNumber). An
// amount of 0 (nothing typed, no number, or a typed zero) converts one unit and puts
// "1" back into the field, so the user sees what was converted.
struct Amount
{
    double value;
    bool resetToOne;
};
Amount readAmount(QStringView typed);

// amount × from ÷ to, the multiplication first; results beyond the range of a double
// come out infinite rather than failing.
double convert(double amount, double fromFactor, double toFactor);

} // namespace tarvel::converters

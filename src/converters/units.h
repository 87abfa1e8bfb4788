#pragma once
// The four families of units the unit converter windows convert between, and the
// arithmetic they share.

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

namespace tarvel::converters {

// The two columns of unit boxes in a converter window.
enum class Column { Left, Right };

// Everything about one unit: its box's caption, its size and where its box stands.
struct Unit
{
    const char16_t *caption;
    double factor; // one unit in the family's base unit
    Column column;
    int topTwips; // of its box
};

// Everything about one family: its window and its chooser button, and its units.
struct UnitFamily
{
    const char16_t *formName;
    const char16_t *caption;        // of the window
    const char16_t *chooserCaption; // of the button that opens it
    int heightTwips;                // of the window
    int secondCaptionHeightTwips;   // of the caption of the unit converted to
    int buttonTopTwips;             // of the convert button
    QList<Unit> units;              // unit number n is units[n - 1]
};

// Every family, in the order the chooser offers them.
std::span<const UnitFamily> unitFamilies();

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

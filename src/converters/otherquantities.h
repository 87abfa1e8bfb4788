#pragma once
// Six fixed pairs of units (energy, power, speed, two pressures, temperature), each
// converted both ways by its own formula.

#include <QString>
#include <QStringView>

namespace tarvel::converters {

// A pair with both of its formulas.
struct QuantityPair
{
    const char16_t *leftCaption;
    const char16_t *rightCaption;
    bool temperature;               // a typed 0 is a real temperature, not "nothing typed"
    double (*toLeft)(double) = {};  // an amount of the right unit in the left one
    double (*toRight)(double) = {}; // an amount of the left unit in the right one
};

// Rows 1..6, top to bottom.
inline constexpr int quantityPairCount = 6;
const QuantityPair &quantityPair(int row);

struct OtherConversion
{
    double result;
    QString source;  // caption of the unit converted from
    QString target;  // caption of the unit converted to
    bool resetToOne; // the amount field is to show "1"
};

// Which way a pair is converted: into its left unit (the left arrow) or its right one.
enum class Direction { ToLeft, ToRight };

// Converts the typed amount of one unit of the pair into the other. A pair without
// formulas (quantityPair() outside the table) gives no number and no captions.
OtherConversion convertOther(const QuantityPair &pair, Direction direction, QStringView typed);

} // namespace tarvel::converters

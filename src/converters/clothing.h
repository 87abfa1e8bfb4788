#pragma once
// Russian clothing and shoe sizes in European, American and British terms.

#include "base/answer.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tarvel::converters {

// Garment kinds 1..6 in the order of the size window's options.
enum class Garment {
    MenOuter = 1,
    MenShirt = 2,
    MenShoes = 3,
    WomenDress = 4,
    WomenBlouse = 5,
    WomenShoes = 6,
};

inline constexpr int smallestSize = 33;
inline constexpr int largestSize = 55;

QString emptySizeMessage();   // nothing typed
QString invalidSizeMessage(); // no number, or a size outside the accepted range

struct SizeCheck
{
    bool accepted;
    int size;        // the entered size (meaningful only when accepted)
    QString message; // what to tell the user when not accepted
};

// Reads the typed size (the leading number taken to the nearest whole number, a half
// going to the even neighbour) and checks that it is a plausible Russian size.
SizeCheck checkSize(const QString &typed);

struct ForeignSizes
{
    double europe;
    std::optional<double> usa; // shirts outside the collar table have none
    int uk;
    QString letters; // international letter size, empty when there is none
};

ForeignSizes foreignSizes(int size, Garment kind);

// The three result lines: Europe, USA, Great Britain with the letter size.
QStringList resultLines(int size, Garment kind);

// The command (button `Command3`): a size that passes the check opens the size window
// for that size; any other is refused with a message, the lines untouched.
shell::Answer clothingSizesCommand(const QString &input, const std::function<shell::Opener(int size)> &sizeWindow);

} // namespace tarvel::converters

#include "converters/clothing.h"

#include "base/numbers.h"

#include <cmath>

namespace tarvel::converters {

namespace {

// Nearest whole number, a half going to the even neighbour (44.5 -> 44, 45.5 -> 46),
// whatever rounding mode the floating-point unit happens to be in.
double roundHalfEven(double x)
{
    const double down = std::floor(x);
    const double diff = x - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

QString menLetters(int r)
{
    switch (r) {
    case 44:
    case 45: return QStringLiteral("S 44-46");
    case 46: return QStringLiteral("S 44-46, M 46-48");
    case 47: return QStringLiteral("M 46-48");
    case 48: return QStringLiteral("M 46-48, L 48-50");
    case 49:
    case 50: return QStringLiteral("L 48-50");
    case 51: return QStringLiteral("L 48-50, XL 52-54");
    case 52:
    case 53: return QStringLiteral("XL 52-54");
    case 54: return QStringLiteral("XL 52-54, XXL 54-56");
    case 55: return QStringLiteral("XXL 54-56");
    }
    return {};
}

QString womenLetters(int r)
{
    switch (r) {
    case 40:
    case 41: return QStringLiteral("XS 40-42");
    case 42: return QStringLiteral("XS 40-42, S 42-44");
    case 43: return QStringLiteral("S 42-44");
    case 44: return QStringLiteral("S 42-44, M 44-46");
    case 45: return QStringLiteral("M 44-46");
    case 46: return QStringLiteral("M 44-46, L 46-48");
    case 47: return QStringLiteral("L 46-48");
    case 48: return QStringLiteral("L 46-48, XL 48-50");
    case 49:
    case 50: return QStringLiteral("XL 48-50");
    }
    return {};
}

} // namespace

QString emptySizeMessage()
{
    return QStringLiteral("Введите значение размера");
}

QString invalidSizeMessage()
{
    return QStringLiteral("Неверно введен размер");
}

SizeCheck checkSize(const QString &typed)
{
    if (typed.isEmpty())
        return {false, 0, emptySizeMessage()};
    const double rounded = roundHalfEven(shell::leadingNumber(typed));
    // A number that does not fit a 32-bit size (an infinity included) is simply out of range.
    if (!(rounded >= smallestSize && rounded <= largestSize))
        return {false, 0, invalidSizeMessage()};
    return {true, int(rounded), QString()};
}

ForeignSizes foreignSizes(int size, Garment kind)
{
    ForeignSizes s{double(size), std::nullopt, 0, QString()};
    switch (kind) {
    case Garment::MenOuter:
        s.usa = size - 10;
        s.uk = size - 10;
        s.letters = menLetters(size);
        break;
    case Garment::MenShirt:
        // Collar sizes in inches exist for Russian shirt sizes 36 to 52 only.
        if (size >= 36 && size <= 52) {
            const double collar = (size - 9) / 2.0;
            s.usa = collar;
            s.uk = int(roundHalfEven(collar));
        }
        s.letters = menLetters(size);
        break;
    case Garment::MenShoes:
        s.europe = size + 1;
        s.usa = size - 32;
        s.uk = size - 33;
        break;
    case Garment::WomenDress:
        s.europe = size - 6;
        s.usa = size - 32;
        s.uk = size - 32;
        s.letters = womenLetters(size);
        break;
    case Garment::WomenBlouse:
        s.europe = size - 6;
        s.usa = size - 34;
        s.uk = size - 12;
        s.letters = womenLetters(size);
        break;
    case Garment::WomenShoes:
        s.europe = size + 2;
        s.usa = size - 29.5;
        s.uk = size - 31;
        break;
    }
    return s;
}

QStringList resultLines(int size, Garment kind)
{
    const ForeignSizes s = foreignSizes(size, kind);
    const QString letterPart = s.letters.isEmpty() ? QString() : QStringLiteral("; Международные размеры ") + s.letters;
    return {
        QStringLiteral("Европа ") + shell::numberText(s.europe),
        QStringLiteral("США ") + (s.usa ? shell::numberText(*s.usa) : QString()),
        QStringLiteral("Великобритания ") + QString::number(s.uk) + letterPart,
    };
}

shell::Answer clothingSizesCommand(const QString &input, const std::function<shell::Opener(int size)> &sizeWindow)
{
    const SizeCheck check = checkSize(input);
    shell::Answer a;
    if (!check.accepted) {
        a.messagesAfter = {check.message};
        return a;
    }
    a.window = sizeWindow(check.size);
    return a;
}

} // namespace tarvel::converters

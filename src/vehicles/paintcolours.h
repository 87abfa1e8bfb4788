#pragma once
// Sample colours of the VAZ factory paints, keyed by the texts of the paint list.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

namespace tarvel::vehicles {

struct Rgb
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Rgb &, const Rgb &) = default;
    // Black stands for a paint that has no sample colour.
    bool isNoColour() const { return red == 0 && green == 0 && blue == 0; }
};

struct PaintColour
{
    const char16_t *key;  // name first, exactly as listed, trailing blanks included
    Rgb colour;
};

std::span<const PaintColour> paintColours();

// The code-first form of a name-first key: trailing blanks dropped, then the text after
// the last "-", "-", the text before it.
QString codeFirstKey(QStringView nameFirstKey);

// The colour whose name-first or code-first key equals text exactly (whole text, letter
// case and blanks counted); nothing when no key does.
std::optional<Rgb> paintColourFor(QStringView text);

// What the colour sample shows after one look at the list's text: the colour of the
// matching key, or the colour it showed before when no key matches; the caption is
// "N/A" exactly when that colour is black, and empty otherwise.
struct Sample
{
    Rgb colour;
    QString caption;
};
Sample nextSample(QStringView text, Rgb shown);

} // namespace tarvel::vehicles

#pragma once
// Sample colours of the VAZ factory paints, keyed by the texts of the paint list.

#include "lists/previewrow.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace tarvel::vehicles {

struct Rgb
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

struct PaintColour
{
    const char16_t *key; // name first, exactly as listed, trailing blanks included
    Rgb colour;          // black stands for a paint that has no sample colour
};

std::span<const PaintColour> paintColours();

// The code-first form of a name-first key: trailing blanks dropped, then the text after
// the last "-", "-", the text before it.
QString codeFirstKey(QStringView nameFirstKey);

// The preview table of the paint list window: every row's name-first key, then every
// row's code-first key, each with the row's colour as 0xRRGGBB.
std::span<const lists::PreviewRow> paintPreviewRows();

} // namespace tarvel::vehicles

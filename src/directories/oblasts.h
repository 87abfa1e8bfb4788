#pragma once
// The oblasts of the intra-regional telephone codes (menu item `vkg`).

#include <span>

namespace tarvel::directories {

struct Oblast
{
    int number;              // the oblast's number, 1..7
    const char16_t *button;  // the chooser's button
    const char16_t *file;    // the oblast's data file
    const char16_t *caption; // caption of the list window and text of the button
};

// In the chooser's order top to bottom (which is not the order of the numbers).
std::span<const Oblast> oblasts();

// The oblast with that number; oblast 1 for a number outside 1..7.
const Oblast &oblastByNumber(int number);

} // namespace tarvel::directories

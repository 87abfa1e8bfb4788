#pragma once
// The grid the unit converter windows put their unit boxes on (each unit's place is in
// its record, units.h).

namespace tarvel::converters {

// Unit boxes stand in two columns; rows start at this top and follow each other at this step.
inline constexpr int leftColumnTwips = 240;
inline constexpr int rightColumnTwips = 2880;
inline constexpr int firstRowTopTwips = 1560;
inline constexpr int rowStepTwips = 360;

// Rows alternate light grey and teal, starting with light grey at the first row.
bool isGreyRow(int topTwips);

} // namespace tarvel::converters

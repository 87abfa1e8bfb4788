#pragma once
// The wind-chill chart: the temperature felt in wind for a thermometer reading and a
// wind speed, with the chart's headings and colour bands.

#include <QString>

#include <span>

namespace tarvel::charts {

enum class ChillBand { Green, Yellow, Red };

struct ChillRow
{
    const char16_t *wind;       // row label, m/s
    const char16_t *values[13]; // equivalent temperatures as printed, decimal comma
};

// Thermometer readings heading the thirteen value columns, 10 down to -50.
std::span<const int> chillReadings();
std::span<const ChillRow> chillRows();

// Value cells are coloured by column: mild, cold and dangerous readings.
ChillBand chillBand(int reading);

// The chart in words, for screen readers: what it shows, then row by row the wind
// speed and the felt temperature for each thermometer reading.
QString chillChartName();
QString chillChartDescription();

namespace chilltext {
inline constexpr const char16_t *windHeading = u"Скорость ветра, м/сек";
inline constexpr const char16_t *readingHeading = u"Фактические показания термометра, °С";
inline constexpr const char16_t *equivalentHeading = u"Эквивалентная температура, °С";
inline constexpr const char16_t *footnote = u"Свыше 18 м/сек дополнительный эффект ветра незначительный";
} // namespace chilltext

} // namespace tarvel::charts

#include "charts/windchill.h"

#include <QStringList>

#include <iterator>

namespace tarvel::charts {

namespace {

constexpr int readings[] = {10, 5, 0, -5, -10, -15, -20, -25, -30, -35, -40, -45, -50};

// Figures as the chart prints them; in calm air the felt temperature is the reading.
constexpr ChillRow rows[] = {
    {u"штиль", {u"10", u"5", u"0", u"-5", u"-10", u"-15", u"-20", u"-25", u"-30", u"-35", u"-40", u"-45", u"-50"}},
    {u"2-3", {u"9", u"3", u"-2", u"-7", u"-12", u"-17,5", u"-23", u"-28", u"-33", u"-38", u"-44", u"-49", u"-54"}},
    {u"4-5", {u"4", u"-2", u"-8", u"-14", u"-21", u"-27", u"-34", u"-38", u"-44", u"-51", u"-57", u"-63", u"-69"}},
    {u"6-7", {u"2", u"-5", u"-12", u"-19", u"-25,5", u"-32", u"-39", u"-44", u"-51", u"-58", u"-65", u"-72", u"-80"}},
    {u"8-9", {u"0", u"-7", u"-14", u"-22", u"-29", u"-35,5", u"-43", u"-49", u"-56", u"-64", u"-71", u"-78", u"-85,5"}},
    {u"10",
     {u"-1", u"-7,5", u"-15,5", u"-23", u"-30,5", u"-36,5", u"-44,5", u"-50,5", u"-58", u"-66,5", u"-73", u"-80",
      u"-88"}},
    {u"11-12",
     {u"-1,5", u"-8", u"-17", u"-24", u"-32", u"-38", u"-46", u"-52", u"-60", u"-67", u"-75,5", u"-83", u"-90,5"}},
    {u"13-14",
     {u"-2", u"-10", u"-18", u"-26", u"-34", u"-40", u"-49", u"-54", u"-63", u"-70,5", u"-78", u"-87", u"-94"}},
    {u"15-16",
     {u"-3", u"-11", u"-19", u"-27", u"-35", u"-42", u"-50,5", u"-57", u"-64", u"-73", u"-81", u"-89", u"-97"}},
    {u"17-18",
     {u"-3,5", u"-12", u"-20", u"-28", u"-36", u"-43", u"-52", u"-58", u"-65", u"-74", u"-82", u"-90,5", u"-99"}},
};

} // namespace

std::span<const int> chillReadings()
{
    return readings;
}

std::span<const ChillRow> chillRows()
{
    return rows;
}

ChillBand chillBand(int reading)
{
    if (reading >= -5)
        return ChillBand::Green;
    if (reading >= -25)
        return ChillBand::Yellow;
    return ChillBand::Red;
}

QString chillChartName()
{
    return QStringLiteral("Таблица: %1 по скорости ветра и фактическим показаниям термометра")
        .arg(QString::fromUtf16(chilltext::equivalentHeading));
}

QString chillChartDescription()
{
    QStringList lines;
    for (const ChillRow &row : rows) {
        const QStringView wind(row.wind);
        QStringList cells;
        for (size_t i = 0; i < std::size(readings); ++i)
            cells << QStringLiteral("%1 °С — %2").arg(readings[i]).arg(QString::fromUtf16(row.values[i]));
        lines << (wind.front().isDigit() ? QStringLiteral("Ветер %1 м/сек: ").arg(wind) : QStringLiteral("Штиль: "))
                     + cells.join(QStringLiteral(", "));
    }
    lines << QString::fromUtf16(chilltext::footnote);
    return lines.join(QStringLiteral(". "));
}

} // namespace tarvel::charts

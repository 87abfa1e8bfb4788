#include "directories/lookups.h"

namespace tarvel::directories {

namespace {

QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

ResultLines notFound()
{
    return {notFoundText(), QString(), QString()};
}

QStringList toList(std::span<const char16_t *const> entries)
{
    QStringList out;
    out.reserve(qsizetype(entries.size()));
    for (const char16_t *e : entries)
        out.append(text(e));
    return out;
}

int oblastNumber = 1;

} // namespace

ResultLines lookupCountryCode(const QString &input)
{
    for (const ResultRow &row : countryCodeRows()) {
        if (input == QStringView(row.key))
            return {text(row.lines[0]), text(row.lines[1]), text(row.lines[2])};
    }
    return notFound();
}

QStringList countryList()
{
    return toList(countryListEntries());
}

ResultLines lookupTimeDifference(const QString &input)
{
    for (const TimeRow &row : timeRows()) {
        if (input == QStringView(row.key))
            return {text(row.answer), QString(), QString()};
    }
    return notFound();
}

QStringList timeList()
{
    return toList(timeListEntries());
}

int currentOblast()
{
    return oblastNumber;
}

void setCurrentOblast(int number)
{
    oblastNumber = number;
}

const Oblast &oblastByNumber(int number)
{
    for (const Oblast &o : oblasts()) {
        if (o.number == number)
            return o;
    }
    return oblasts().front();
}

} // namespace tarvel::directories

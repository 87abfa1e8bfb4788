#pragma once
// Country codes with flags, the symbols of international organisations and the holidays:
// the lists stored in the program and the look-ups of their preview timers.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace tarvel::countries {

// One country of the short list: its entry name first, its stored code-first twin and
// the picture in the folder FLAGI. Both entries are keys of the flag preview.
struct FlagRow
{
    const char16_t *nameFirst;
    const char16_t *codeFirst;
    const char16_t *file;
};

// One country of the extended list, name first and its stored code-first twin.
struct CountryEntry
{
    const char16_t *nameFirst;
    const char16_t *codeFirst;
};

// The 75 countries of the short list.
std::span<const FlagRow> flagRows();
// The 235 countries and territories of the extended list, in order of their names.
std::span<const CountryEntry> extendedEntries();

QStringList shortListByName();
QStringList shortListByCode();
QStringList extendedListByName();
QStringList extendedListByCode();

// The picture of the flag preview for the list's current text, as a fixed name
// ("\FLAGI\Россия.JPG"), or an empty string where the text is no key. Keys are
// compared whole and with letter case.
QString flagPictureFor(QStringView text);

// The 20 organisations, in the order the window shows them.
std::span<const char16_t *const> organisations();
QStringList organisationList();
// "\FLAGI\" + the entry without its trailing blank + ".JPG", or an empty string.
QString organisationPictureFor(QStringView text);

// Pictures the two windows show until something is chosen.
inline constexpr char16_t kCountryPlaceholder[] = u"\\FLAGI\\Нужно выбрать страну.jpg";
inline constexpr char16_t kOrganisationPlaceholder[] = u"\\FLAGI\\Нужно выбрать организацию.jpg";

// The 93 holidays date first in calendar order, and name first in order of the names.
std::span<const char16_t *const> holidaysByDate();
std::span<const char16_t *const> holidaysByName();
QStringList holidayListByDate();
QStringList holidayListByName();

} // namespace tarvel::countries

#pragma once
// Country codes with flags, the symbols of international organisations and the holidays:
// the lists stored in the program and the tables their previews look texts up in.

#include "lists/previewrow.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace tarvel::countries {

// One country of the short list: its entry name first, its stored code-first twin and
// its flag picture ("\FLAGI\Австрия.JPG"). Both entries are keys of the flag preview.
struct FlagRow
{
    const char16_t *nameFirst;
    const char16_t *codeFirst;
    const char16_t *picture;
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

// The keys of the flag preview (the 75 entries name first and their 75 code-first
// twins) with their flags.
std::span<const lists::PreviewRow> flagPreviewRows();
// The flag for the list's current text, or an empty string where the text is no key.
// Keys are compared whole and with letter case.
QString flagPictureFor(QStringView text);

// The 20 organisations in the order the window shows them, each with its emblem:
// "\FLAGI\" + the entry without its trailing blank + ".JPG".
std::span<const lists::PreviewRow> organisationPreviewRows();
QStringList organisationList();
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

#pragma once
// Country codes with flags, the symbols of international organisations and the holidays:
// the lists stored in the program and the tables their previews look texts up in.

#include "lists/previewrow.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace tarvel::countries {

// The 75 countries of the short list and the 235 countries and territories of the
// extended list, name first and code first; the i-th entries of a list's two orders are
// the same country.
QStringList shortListByName();
QStringList shortListByCode();
QStringList extendedListByName();
QStringList extendedListByCode();

// The keys of the flag preview (the 75 entries name first and their 75 code-first
// twins) with their flags.
std::span<const lists::PreviewRow> flagPreviewRows();

// The 20 organisations in the order the window shows them, each with its emblem:
// "\FLAGI\" + the entry without its trailing blank + ".JPG".
std::span<const lists::PreviewRow> organisationPreviewRows();
QStringList organisationList();

// Pictures the two windows show until something is chosen.
inline constexpr char16_t kCountryPlaceholder[] = u"\\FLAGI\\Нужно выбрать страну.jpg";
inline constexpr char16_t kOrganisationPlaceholder[] = u"\\FLAGI\\Нужно выбрать организацию.jpg";

// The 93 holidays date first in calendar order, and name first in order of the names.
QStringList holidayListByDate();
QStringList holidayListByName();

} // namespace tarvel::countries

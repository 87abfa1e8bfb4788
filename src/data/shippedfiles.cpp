#include "data/shippedfiles.h"

#include "charts/symbols.h"
#include "countries/countries.h"
#include "shell/help.h"
#include "vehicles/platecodes.h"

namespace tarvel::data {

QStringList shippedFiles()
{
    QStringList all;
    const auto add = [&all](const char16_t *name) { all.append(QString::fromUtf16(name)); };

    // Data files.
    add(names::postalCodes);
    add(names::localityCodes);
    add(names::paintColours);
    for (const char16_t *name : names::oblastCodes)
        add(name);

    // Pictures and help: where a window takes its names from a table of its own, walk
    // that table here rather than copying its names.
    for (const auto &group : vehicles::plateGroups())
        add(group.picture);
    for (const auto &row : countries::flagRows())
        add(row.picture);
    for (const auto &row : countries::organisationPreviewRows())
        add(row.picture);
    add(countries::kCountryPlaceholder);
    add(countries::kOrganisationPlaceholder);
    for (auto preview : {&charts::laundryPreview, &charts::packagingPreview}) {
        for (const auto &row : (*preview)()) {
            if (row.picture)
                add(row.picture);
            if (row.secondPicture)
                add(row.secondPicture);
        }
    }
    all.append(shell::help::compiledHelpName());
    all.append(shell::help::htmlHelpName());

    all.removeDuplicates();
    return all;
}

} // namespace tarvel::data

#include "countries/shippedfiles.h"

#include "countries/countries.h"

namespace tarvel::countries {

QStringList shippedFiles()
{
    QStringList all;
    for (auto preview : {&flagPreviewRows, &organisationPreviewRows})
        for (const lists::PreviewRow &row : (*preview)())
            all << QString::fromUtf16(row.picture);
    all << QString::fromUtf16(kCountryPlaceholder) << QString::fromUtf16(kOrganisationPlaceholder);
    all.removeDuplicates(); // a flag is the picture of two keys
    return all;
}

} // namespace tarvel::countries

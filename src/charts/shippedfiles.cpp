/*
 * Collects the first and second picture paths of every preview row from both symbol tables,
 * skipping null ones and dropping repeats while keeping the first occurrence.
 */
#include "charts/shippedfiles.h"

#include "charts/symbols.h"

namespace tarvel::charts {

QStringList shippedFiles()
{
    QStringList all;
    for (auto preview : {&laundryPreview, &packagingPreview}) {
        for (const lists::PreviewRow &row : (*preview)()) {
            if (row.picture)
                all << QString::fromUtf16(row.picture);
            if (row.secondPicture)
                all << QString::fromUtf16(row.secondPicture);
        }
    }
    all.removeDuplicates();
    return all;
}

} // namespace tarvel::charts

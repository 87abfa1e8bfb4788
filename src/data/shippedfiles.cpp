#include "data/shippedfiles.h"

namespace tarvel::data {

QStringList shippedFiles()
{
    QStringList all;
    const auto add = [&all](const char16_t *name) { all.append(QString::fromUtf16(name)); };

    // Data files.
    add(names::postalCodes);
    add(names::localityCodes);
    for (const char16_t *name : names::oblastCodes)
        add(name);

    // Pictures and help: where a window takes its names from a table of its own, walk
    // that table here rather than copying its names.

    all.removeDuplicates();
    return all;
}

} // namespace tarvel::data

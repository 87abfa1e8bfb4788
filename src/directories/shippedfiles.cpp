#include "directories/shippedfiles.h"

#include "directories/oblasts.h"

namespace tarvel::directories {

QStringList shippedFiles()
{
    QStringList all{QString::fromUtf16(names::postalCodes), QString::fromUtf16(names::localityCodes)};
    for (int number = 1; number <= 7; ++number)
        all << QString::fromUtf16(oblastByNumber(number).file);
    return all;
}

} // namespace tarvel::directories

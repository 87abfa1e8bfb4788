#include "lookups/technical.h"

namespace tarvel::technical {

QString notFoundText()
{
    return QStringLiteral("НЕ НАЙДЕН!");
}

Answer allLines(const QString &first, const QString &second, const QString &third)
{
    Answer a;
    a.lines = {first, second, third};
    return a;
}

} // namespace tarvel::technical

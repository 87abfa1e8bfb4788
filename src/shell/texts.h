#pragma once
// The one text type of the built-in tables: u"..." literals, nullptr reading as empty.

#include <QString>
#include <QStringList>

#include <span>

namespace tarvel::shell {

inline QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

inline QStringList textList(std::span<const char16_t *const> entries)
{
    QStringList out;
    out.reserve(qsizetype(entries.size()));
    for (const char16_t *e : entries)
        out.append(text(e));
    return out;
}

} // namespace tarvel::shell

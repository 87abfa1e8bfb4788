#pragma once
// The one text type of the built-in tables: u"..." literals, nullptr reading as empty.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace tarvel::base {

inline QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

// The other way: a row of plain text pointers pointing at a text built once. The text
// must stay where it is for as long as the row is used (kept for the life of the
// program, in a list that no longer grows).
inline const char16_t *keptText(const QString &kept)
{
    return reinterpret_cast<const char16_t *>(kept.utf16());
}

inline QStringList textList(std::span<const char16_t *const> entries)
{
    QStringList out;
    out.reserve(qsizetype(entries.size()));
    for (const char16_t *e : entries)
        out.append(text(e));
    return out;
}

// The text without the blanks at its end.
inline QStringView withoutTrailingBlanks(QStringView s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

} // namespace tarvel::base

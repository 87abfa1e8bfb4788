#pragma once
// The one text type of the built-in tables: u"..." literals, nullptr reading as empty.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <span>
#include <string>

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

// The text without the blanks at its end.
inline QStringView withoutTrailingBlanks(QStringView s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// Texts made from the records of a table once and kept for the life of the program, so
// that rows of plain text pointers can point at them as at the literals of the tables.
class KeptTexts
{
public:
    const char16_t *keep(QStringView s) { return texts.emplace_back(s.utf16(), size_t(s.size())).c_str(); }

private:
    std::deque<std::u16string> texts; // grows without moving what it holds
};

} // namespace tarvel::shell

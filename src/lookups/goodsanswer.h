#pragma once
// What a goods lookup does to the main window: messages and result-line changes, in the
// order the user sees them. The window applies it; the lookups stay free of widgets.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarvel::goods {

struct GoodsAnswer
{
    // Shown one after the other before any result line changes.
    QStringList messagesBefore;
    // New texts of result lines 1..3; a line without a value keeps what it shows.
    std::array<std::optional<QString>, 3> lines;
    // Shown one after the other once the lines have changed.
    QStringList messagesAfter;

    bool touches(int line) const { return lines[line - 1].has_value(); }
    QString line(int n) const { return lines[n - 1].value_or(QString()); }
};

// The common answer of a table lookup that finds no entry.
inline QString notFoundText()
{
    return QStringLiteral("НЕ НАЙДЕН!");
}

// Line 1 gets text, lines 2 and 3 are emptied.
inline GoodsAnswer firstLineOnly(const QString &text)
{
    GoodsAnswer a;
    a.lines = {text, QString(), QString()};
    return a;
}

} // namespace tarvel::goods

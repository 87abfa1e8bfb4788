#pragma once
// What a lookup on the input field does to the main window: messages and result-line
// changes, in the order the user sees them. Lookups compute it from the typed text
// alone; the window carries it out.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarvel {

struct LookupAnswer
{
    // Shown one after the other before any result line changes.
    QStringList messagesBefore;
    // New texts of result lines 1..3; a line without a value keeps what it shows.
    std::array<std::optional<QString>, 3> lines;
    // Shown one after the other once the lines have changed.
    QStringList messagesAfter;
    // The lookup's list window opens last, over the updated lines.
    bool openList = false;

    bool touches(int n) const { return lines[n - 1].has_value(); }
    QString line(int n) const { return lines[n - 1].value_or(QString()); }
};

// The common answer of a table lookup that finds no entry.
inline QString notFoundText()
{
    return QStringLiteral("НЕ НАЙДЕН!");
}

// Line 1 gets text, lines 2 and 3 are emptied.
inline LookupAnswer firstLineOnly(const QString &text)
{
    LookupAnswer a;
    a.lines = {text, QString(), QString()};
    return a;
}

// All three lines replaced.
inline LookupAnswer allLines(const QString &first, const QString &second = {}, const QString &third = {})
{
    LookupAnswer a;
    a.lines = {first, second, third};
    return a;
}

} // namespace tarvel

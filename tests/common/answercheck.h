#pragma once
// Checks of a command's answer shared by the lookup-table tests (header only, so the
// core tests use it without the window library).

#include "base/answer.h"

#include <QTest>

namespace tarvel::testing {

// A table lookup that answered: all three lines replaced by exactly these texts (an
// earlier answer never shows through), no message, no window.
inline void checkLinesAnswer(const shell::Answer &a, const QString &line1, const QString &line2, const QString &line3)
{
    for (const auto &line : a.lines)
        QVERIFY(line.has_value());
    QCOMPARE(*a.lines[0], line1);
    QCOMPARE(*a.lines[1], line2);
    QCOMPARE(*a.lines[2], line3);
    QVERIFY(a.messagesBefore.isEmpty());
    QVERIFY(a.messagesAfter.isEmpty());
    QVERIFY(!a.window);
}

// A lookup refused for an empty input field: the three lines emptied, then the one
// message; no window.
inline void checkEmptyFieldAnswer(const shell::Answer &a, const QString &message)
{
    QCOMPARE(a.messagesAfter, QStringList{message});
    QVERIFY(a.messagesBefore.isEmpty());
    for (const auto &line : a.lines)
        QCOMPARE(line, std::optional<QString>(QString()));
    QVERIFY(!a.window);
}

} // namespace tarvel::testing

#pragma once
// What a command on the input field does to the main window: the result lines it sets
// or empties, the messages it shows and where they come relative to the line changes,
// a text announcing slow work, and the window it opens with the input that window is
// handed. Commands compute it from the typed text; the main window carries it out in
// one place (MainWindow::carryOut), in this order:
//
//   messagesBefore, lines and input, announce, messagesAfter, then, window.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace tarvel::shell {

struct Answer
{
    // Shown one after the other before any line changes.
    QStringList messagesBefore;
    // New texts of result lines 1..3; a line without a value keeps what it shows.
    std::array<std::optional<QString>, 3> lines;
    // New text of the input field; without a value it keeps what was typed.
    std::optional<QString> input;
    // Shown in result line 1 at once (painted before anything slow starts), such as
    // "Идет загрузка базы" before a list window loads its data file.
    QString announce;
    // Shown one after the other once the lines have changed.
    QStringList messagesAfter;
    // Slow work (a search through a data file) that runs once the announce is on the
    // screen; what it answers is carried out in turn.
    std::function<Answer()> then;
    // Object name of the window that opens last, over the updated lines; empty: none.
    QString window;
    // The saved input handed to that window (a list window replays it as typing).
    std::optional<QString> windowInput;

    bool touches(int n) const { return lines[n - 1].has_value(); }
    QString line(int n) const { return lines[n - 1].value_or(QString()); }
};

// The common answer of a table lookup that finds no entry.
inline QString notFoundText()
{
    return QStringLiteral("НЕ НАЙДЕН!");
}

// Line 1 gets text, lines 2 and 3 are emptied.
inline Answer firstLineOnly(const QString &text)
{
    Answer a;
    a.lines = {text, QString(), QString()};
    return a;
}

// All three lines replaced.
inline Answer allLines(const QString &first, const QString &second = {}, const QString &third = {})
{
    Answer a;
    a.lines = {first, second, third};
    return a;
}

// All three lines emptied, then the message: the answer to input a command cannot use.
inline Answer emptiedWithMessage(const QString &message)
{
    Answer a = allLines({});
    a.messagesAfter = {message};
    return a;
}

// Opens the window, handing it the input; the lines keep what they show.
inline Answer openWindow(const QString &name, std::optional<QString> input = std::nullopt)
{
    Answer a;
    a.window = name;
    a.windowInput = std::move(input);
    return a;
}

} // namespace tarvel::shell

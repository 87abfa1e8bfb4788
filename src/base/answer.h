#pragma once
// What a command on the input field does to the main window: the result lines it sets
// or empties, the messages it shows and where they come relative to the line changes,
// a text announcing slow work, and the window it opens. Commands compute it from the
// typed text; secondary windows send it back to the window that opened them. The main
// window carries it out in one place (MainWindow::carryOut), in this order:
//
//   messagesBefore, lines and input, announce, messagesAfter, then, window.

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

class QWidget;

namespace tarvel::shell {

struct Answer;

// Where a window's answers go: the main window carries them out.
using AnswerSink = std::function<void(const Answer &)>;

// Opens a window over the owner, modally, with everything it shows already in hand (the
// oblast, the plate group, the text to replay); what the window answers goes to answers.
// Returns once the window, and every window that took its place, has closed.
using Opener = std::function<void(QWidget *owner, const AnswerSink &answers)>;

// A result line's number, 1 to 3. Only a constant can be one, and any other constant
// does not compile.
class LineNumber
{
public:
    consteval LineNumber(int n) : i(n - 1)
    {
        if (n < 1 || n > 3)
            throw "result lines are numbered 1 to 3";
    }
    constexpr std::size_t index() const { return std::size_t(i); }

private:
    int i;
};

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
    // The window that opens last, over the updated lines; empty: none.
    Opener window;

    bool touches(LineNumber n) const { return lines[n.index()].has_value(); }
    QString line(LineNumber n) const { return lines[n.index()].value_or(QString()); }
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

// Opens the window; the lines keep what they show.
inline Answer openWindow(Opener window)
{
    Answer a;
    a.window = std::move(window);
    return a;
}

} // namespace tarvel::shell

#pragma once
// The two animated lines of the About window, advanced one timer tick at a time.

#include <QString>

namespace tarvel::shell::about {

// Three blanks and the authorship notice: 49 characters.
QString noticeText();
// The invitation that runs through the message line: 166 characters.
QString messageText();
// A blank, 14 "<" and 14 ">": what the message line keeps showing at the end.
QString closingArrows();

// The notice slides in from the left, its end first, one character per 50 ms tick;
// complete after 49 ticks, it stays, and from the 51st tick on nothing changes.
class NoticeTicker
{
public:
    // The label's text after this tick; false when the tick changed nothing.
    bool tick();
    QString text() const { return shown; }
    int count() const { return ticks; }
    // Every further tick changes nothing: the timer that drives it can stop.
    bool finished() const { return ticks == kLastTick; }

private:
    static constexpr int kLastTick = 51;
    int ticks = 0;
    QString shown;
};

// The message grows in from the right (45 characters), scrolls left to the window
// of characters 121..165, runs out to the left, and then shows the centred arrows for
// good. The message's final full stop never comes into view.
class MessageTicker
{
public:
    enum class Align { Left, Centre, Right };

    void tick();
    QString text() const { return shown; }
    Align alignment() const { return align; }
    // The arrows are shown for good: every further tick changes nothing.
    bool finished() const { return align == Align::Centre; }

private:
    int grown = 0;
    int start = 1; // counted from 1, as the message is read
    int width = 45;
    QString shown;
    Align align = Align::Right;
};

} // namespace tarvel::shell::about

#include "shell/abouttickers.h"

namespace tarvel::shell::about {

QString noticeText()
{
    return QStringLiteral("   Авторы — участники проекта «Тарвел», 2026 год.");
}

QString messageText()
{
    return QStringLiteral("Замечания и предложения присылать на мыло. За новыми версиями и за дополнительной "
                          "информацией заходите на сайт. Там же можете проголосовать или высказать свое мнение.");
}

QString closingArrows()
{
    return QStringLiteral(" ") + QString(14, u'<') + QString(14, u'>');
}

bool NoticeTicker::tick()
{
    // The counter runs two ticks past the text's length and then stops for good.
    if (finished())
        return false;
    ++ticks;
    const QString notice = noticeText();
    const QString next = notice.right(ticks);
    const bool changed = next != shown;
    shown = next;
    return changed;
}

void MessageTicker::tick()
{
    const QString message = messageText();
    if (grown < 45) {
        ++grown;
        shown = message.left(grown);
    } else if (start < 121) {
        // Stops one short of the last 45-character window, so the full stop at 166
        // never shows.
        ++start;
        shown = message.mid(start - 1, 45);
    } else if (width == 1) {
        align = Align::Centre;
        shown = closingArrows();
    } else {
        align = Align::Left;
        ++start;
        --width;
        shown = message.mid(start - 1, width);
    }
}

} // namespace tarvel::shell::about

#include "shell/widgets/commands.h"

#include "data/datafolder.h"
#include "shell/help.h"
#include "shell/widgets/aboutwindow.h"
#include "shell/widgets/desktop.h"

namespace tarvel::shell {

namespace {

// The compiled help in the desktop's viewer, else the same help as HTML in the browser,
// else a message naming the help file. Nothing is waited for.
Answer helpCommand(const QString &)
{
    const QString compiled = data::dataPath(help::compiledHelpName());
    const QString html = data::dataPath(help::htmlHelpName());
    Answer a;
    if (help::open(openWithDesktop, compiled, html) == help::Outcome::Failed)
        a.messagesBefore << help::failureText(compiled);
    return a;
}

const CommandRow kCommands[] = {
    {
        .name = u"S1",
        .caption = u"&Справка: Тарвел",
        .place = MenuItemAt{Menu::Help, 1},
        .handler = helpCommand,
    },
    {
        .name = u"S2",
        .caption = u"&О программе",
        .place = MenuItemAt{Menu::Help, 2},
        .handler = [](const QString &) { return openWindow(opener<AboutWindow>()); },
    },
};

} // namespace

std::span<const CommandRow> commandRows()
{
    return kCommands;
}

std::vector<WindowRow> windowRows()
{
    return {{QStringLiteral("About"), opener<AboutWindow>()}};
}

} // namespace tarvel::shell

#include "shell/widgets/commands.h"

#include "base/widgets/messagebox.h"
#include "data/datafolder.h"
#include "shell/help.h"
#include "shell/widgets/aboutwindow.h"
#include "shell/widgets/desktop.h"
#include "shell/widgets/mainwindow.h"

#include <QApplication>
#include <QFileInfo>

namespace tarvel::shell {

namespace {

// The help's answer comes after the press that asked for it: the message goes over the
// main window if one is still there.
QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow *>(w))
            return w;
    return nullptr;
}

// The compiled help in the desktop's viewer, else the same help as HTML in the browser,
// else a message naming the help file. Nothing is waited for: the desktop's answers,
// and the message, come while the program goes on. A press while its help is on the way
// starts nothing more.
Answer helpCommand(const QString &)
{
    static bool underWay = false;
    if (underWay)
        return {};
    underWay = true;
    const QString shown = data::shownDataPath(help::compiledHelpName());
    const QString compiled = data::dataPath(help::compiledHelpName());
    const QString html = data::dataPath(help::htmlHelpName());
    help::open(helpDesktop(), compiled, html, [shown, compiled, html](help::Outcome outcome) {
        underWay = false;
        if (outcome != help::Outcome::Failed)
            return;
        // With the help in place only a program to read it is missing.
        const bool present = QFileInfo(compiled).isFile() || QFileInfo(html).isFile();
        showMessage(help::failureText(shown, present ? help::Failure::NoViewer : help::Failure::NoFile), mainWindow());
    });
    return {};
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

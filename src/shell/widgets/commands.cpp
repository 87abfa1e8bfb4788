#include "shell/widgets/commands.h"

#include "data/datafolder.h"
#include "shell/help.h"
#include "shell/widgets/aboutwindow.h"
#include "shell/widgets/desktop.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/messagebox.h"

namespace tarvel::shell {

namespace {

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
    help::open(helpDesktop(), data::dataPath(help::compiledHelpName()), data::dataPath(help::htmlHelpName()),
               [shown](help::Outcome outcome) {
                   underWay = false;
                   if (outcome == help::Outcome::Failed)
                       showMessage(help::failureText(shown), MainWindow::instance());
               });
    return {};
}

Answer aboutCommand(const QString &)
{
    return openWindow(QStringLiteral("About"));
}

const CommandRow kCommands[] = {
    {u"S1", helpCommand},
    {u"S2", aboutCommand},
};

} // namespace

std::span<const CommandRow> commandRows()
{
    return kCommands;
}

std::vector<WindowRow> windowRows()
{
    return {windowOf<AboutWindow>(QStringLiteral("About"))};
}

} // namespace tarvel::shell

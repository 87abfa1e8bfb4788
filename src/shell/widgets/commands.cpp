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

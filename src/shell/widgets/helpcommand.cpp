#include "shell/widgets/helpcommand.h"

#include "data/datafolder.h"
#include "shell/help.h"
#include "shell/widgets/desktop.h"
#include "shell/widgets/messagebox.h"

namespace tarvel {

void openHelp(QWidget *owner)
{
    const QString compiled = data::dataPath(help::compiledHelpName());
    const QString html = data::dataPath(help::htmlHelpName());
    if (help::open(openWithDesktop, compiled, html) == help::Outcome::Failed)
        showMessage(help::failureText(compiled), owner);
}

} // namespace tarvel

#include "shell/widgets/aboutwindow.h"
#include "shell/widgets/features.h"
#include "shell/widgets/helpcommand.h"
#include "shell/widgets/mainwindow.h"

#include <QAction>

namespace tarvel {

void installHelpAndAbout(MainWindow *w)
{
    if (QAction *s1 = w->menuAction(QStringLiteral("S1")))
        QObject::connect(s1, &QAction::triggered, w, [w] { openHelp(w); });
    if (QAction *s2 = w->menuAction(QStringLiteral("S2")))
        QObject::connect(s2, &QAction::triggered, w, [w] { openAbout(w); });
}

} // namespace tarvel

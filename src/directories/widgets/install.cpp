#include "directories/widgets/directorywindows.h"
#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

#include <QAction>
#include <QPushButton>

namespace tarvel {

void installDirectories(MainWindow *w)
{
    using namespace directories;
    QObject::connect(w->button(QStringLiteral("Command10")), &QPushButton::clicked, w, [w] { postalCodesCommand(w); });
    QObject::connect(w->button(QStringLiteral("Command9")), &QPushButton::clicked, w, [w] { localityCodesCommand(w); });
    QObject::connect(w->menuAction(QStringLiteral("vkg")), &QAction::triggered, w, [w] { oblastCodesCommand(w); });
    QObject::connect(w->menuAction(QStringLiteral("tk")), &QAction::triggered, w, [w] { countryCodesCommand(w); });
    QObject::connect(w->menuAction(QStringLiteral("rv")), &QAction::triggered, w, [w] { timeDifferenceCommand(w); });
}

} // namespace tarvel

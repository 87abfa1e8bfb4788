#include "charts/widgets/symbolwindows.h"
#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

#include <QAction>

namespace tarvel {

void installCharts(MainWindow *w)
{
    if (QAction *rs = w->menuAction(QStringLiteral("rs")))
        QObject::connect(rs, &QAction::triggered, w, [w] { openModal(std::make_unique<charts::LaundryWindow>(w)); });
    if (QAction *upzn = w->menuAction(QStringLiteral("UPZN")))
        QObject::connect(upzn, &QAction::triggered, w,
                         [w] { openModal(std::make_unique<charts::PackagingWindow>(w)); });
    if (QAction *vh = w->menuAction(QStringLiteral("vh")))
        QObject::connect(vh, &QAction::triggered, w, [w] { openModal(std::make_unique<charts::WindChillWindow>(w)); });
}

} // namespace tarvel

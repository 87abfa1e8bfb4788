#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

#include "converters/widgets/chooserwindow.h"
#include "converters/widgets/clothingsizewindow.h"

#include <QAction>
#include <QPushButton>

namespace tarvel {

void installConverters(MainWindow *w)
{
    if (QAction *kv = w->menuAction(QStringLiteral("kv")))
        QObject::connect(kv, &QAction::triggered, w,
                         [w] { openModal(std::make_unique<converters::ChooserWindow>(w)); });
    if (QPushButton *command3 = w->button(QStringLiteral("Command3")))
        QObject::connect(command3, &QPushButton::clicked, w, [w] { converters::openClothingSizes(w); });
}

} // namespace tarvel

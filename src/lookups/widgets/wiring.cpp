#include "lookups/widgets/wiring.h"

#include "shell/widgets/mainwindow.h"

#include <QPushButton>

namespace tarvel {

void wireLookup(MainWindow *w, const QString &buttonName, Lookup lookup, std::function<void()> openList)
{
    QObject::connect(w->button(buttonName), &QPushButton::clicked, w, [w, lookup, openList] {
        const LookupAnswer answer = lookup(w->inputText());
        w->apply(answer);
        if (answer.openList && openList)
            openList();
    });
}

} // namespace tarvel

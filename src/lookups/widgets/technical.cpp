#include "lookups/glassmarks.h"
#include "lookups/manufacturers.h"
#include "lookups/paintmarks.h"
#include "lookups/widgets/spisokel.h"
#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/messagebox.h"

#include <QPushButton>

#include <memory>

namespace tarvel {

namespace {

// Lines first, so that a message or the list window opens over the updated lines.
void apply(MainWindow *w, const technical::Answer &a)
{
    for (int n = 0; n < 3; ++n) {
        if (a.lines[n])
            w->setLine(n + 1, *a.lines[n]);
    }
    if (!a.message.isEmpty())
        showMessage(a.message, w);
    if (a.openList)
        openModal(std::make_unique<ManufacturerListWindow>(w));
}

void wire(MainWindow *w, const char *buttonName, technical::Answer (*lookup)(const QString &))
{
    QPushButton *b = w->button(QString::fromLatin1(buttonName));
    if (!b)
        return;
    QObject::connect(b, &QPushButton::clicked, w, [w, lookup] { apply(w, lookup(w->inputText())); });
}

} // namespace

void installTechnicalLookups(MainWindow *w)
{
    wire(w, "Command6", technical::manufacturerLookup);
    wire(w, "Command7", technical::glassLookup);
    wire(w, "Command5", technical::paintLookup);
}

} // namespace tarvel

#include "lookups/additives.h"
#include "lookups/barcode.h"
#include "lookups/meatstamp.h"
#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/messagebox.h"

#include <QPushButton>

namespace tarvel {

namespace {

void apply(MainWindow *w, const goods::GoodsAnswer &answer)
{
    for (const QString &m : answer.messagesBefore)
        showMessage(m, w);
    for (int n = 1; n <= 3; ++n)
        if (answer.touches(n))
            w->setLine(n, answer.line(n));
    for (const QString &m : answer.messagesAfter)
        showMessage(m, w);
}

void wire(MainWindow *w, const char *buttonName, goods::GoodsAnswer (*lookup)(const QString &))
{
    QObject::connect(w->button(QString::fromUtf8(buttonName)), &QPushButton::clicked, w,
                     [w, lookup] { apply(w, lookup(w->inputText())); });
}

} // namespace

void installGoodsLookups(MainWindow *w)
{
    wire(w, "К1", goods::barcodeCountryLookup);
    wire(w, "Комманда2", goods::barcodeCheckLookup);
    wire(w, "Комманда3", goods::additiveLookup);
    wire(w, "Command1", goods::stampLookup);
}

} // namespace tarvel

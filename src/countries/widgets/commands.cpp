// The main window's menu items of the country lists and the holidays.
#include "countries/widgets/countrywindows.h"
#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

#include <QAction>

namespace tarvel {

void installCountries(MainWindow *w)
{
    using namespace countries;
    QObject::connect(w->menuAction(QStringLiteral("fk")), &QAction::triggered, w, [w] {
        // Both country lists replay what was typed when the menu item was chosen.
        w->flagsSavedInput = w->inputText();
        openModal(std::make_unique<ShortCountryList>(w));
    });
    QObject::connect(w->menuAction(QStringLiteral("hol")), &QAction::triggered, w,
                     [w] { openModal(std::make_unique<HolidaysWindow>(w)); });
}

} // namespace tarvel

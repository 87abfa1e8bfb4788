#include "countries/widgets/holidaylistwindow.h"

#include "lists/widgets/listcontrol.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>

namespace tarvel::countries {

HolidayListWindow::HolidayListWindow(QWidget *owner, const lists::ListDescription &description)
    : lists::ListWindow(owner, description)
{
    const QColor windowText = QApplication::palette().color(QPalette::Text);
    base::setColors(list()->editLine(), windowText, base::colors::white);
    base::setColors(list()->listView(), windowText, base::colors::white);
    QListView *view = list()->listView();
    view->setUniformItemSizes(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

} // namespace tarvel::countries

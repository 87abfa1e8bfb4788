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
    shell::setColors(list()->editLine(), windowText, shell::colors::white);
    shell::setColors(list()->listView(), windowText, shell::colors::white);
    QListView *view = list()->listView();
    view->setUniformItemSizes(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

} // namespace tarvel::countries

#include "directories/widgets/localitylistwindow.h"

#include "lists/widgets/listcontrol.h"

#include <QPushButton>

namespace tarvel::directories {

LocalityListWindow::LocalityListWindow(QWidget *owner, const lists::ListDescription &description,
                                       const QString &savedInput)
    : lists::ListWindow(owner, description, savedInput)
{
    setTabOrder(sortButton(), list());
}

void LocalityListWindow::load()
{
    lists::ListWindow::load();
    sortButton()->setFocus();
}

} // namespace tarvel::directories

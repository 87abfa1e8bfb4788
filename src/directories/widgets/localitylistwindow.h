#pragma once
// `spisoktel`: the locality telephone codes. Its sort button comes before the list in tab
// order and so has the focus when the window opens.

#include "lists/widgets/listwindow.h"

namespace tarvel::directories {

class LocalityListWindow : public lists::ListWindow
{
    Q_OBJECT
public:
    LocalityListWindow(QWidget *owner, const lists::ListDescription &description, const QString &savedInput);

protected:
    void load() override;
};

} // namespace tarvel::directories

#pragma once
// `Form18`: the holidays, in the order they are stored. Its list text is in the system's
// window-text colour, and an entry wider than the list makes it scroll sideways instead
// of being cut.

#include "lists/widgets/listwindow.h"

namespace tarvel::countries {

class HolidayListWindow : public lists::ListWindow
{
    Q_OBJECT
public:
    HolidayListWindow(QWidget *owner, const lists::ListDescription &description);
};

} // namespace tarvel::countries

#pragma once
// The wind-chill window Form14: the chart alone, filling the window.

#include "base/widgets/form.h"

namespace tarvel::charts {

class WindChillWindow : public shell::Form
{
    Q_OBJECT
public:
    explicit WindChillWindow(QWidget *owner);
};

} // namespace tarvel::charts

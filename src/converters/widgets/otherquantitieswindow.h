#pragma once
// Form8: six fixed pairs of units, each converted both ways by its own arrow button.

#include "base/widgets/form.h"

namespace tarvel::converters {

class OtherQuantitiesWindow : public shell::Form
{
    Q_OBJECT
public:
    explicit OtherQuantitiesWindow(QWidget *owner);

private:
    void convertWith(int button);

    QLineEdit *t1 = nullptr;
    QLabel *m1 = nullptr;
    QLabel *m2 = nullptr;
    QLabel *m3 = nullptr;
};

} // namespace tarvel::converters

#pragma once
// Form8: six fixed pairs of units, each converted both ways by its own arrow button.

#include "base/widgets/form.h"
#include "converters/otherquantities.h"

namespace tarvel::converters {

class OtherQuantitiesWindow : public shell::Form
{
    Q_OBJECT
public:
    explicit OtherQuantitiesWindow(QWidget *owner);

private:
    void convertWith(const QuantityPair &pair, Direction direction);

    QLineEdit *amountField = nullptr;
    QLabel *resultLine = nullptr;
    QLabel *sourceUnit = nullptr;
    QLabel *targetUnit = nullptr;
};

} // namespace tarvel::converters

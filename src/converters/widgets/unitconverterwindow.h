#pragma once
// Form4 to Form7: one window design for the four families of units. The user ticks the
// unit to convert from, then the unit to convert to, types an amount and converts.

#include "base/widgets/form.h"
#include "converters/selection.h"

#include <QList>

class QCheckBox;

namespace tarvel::converters {

struct UnitFamily;

class UnitConverterWindow : public shell::Form
{
    Q_OBJECT
public:
    UnitConverterWindow(QWidget *owner, const UnitFamily &family);

    const UnitSelection &selection() const { return sel; }

protected:
    void load() override;

private:
    void unitClicked(int unit, bool ticked);
    // Greys out the boxes that cannot be ticked and names the two units: after every
    // change of the selection, so that the window shows it at once.
    void refresh();
    void convertAmount();

    const UnitFamily &family;
    UnitSelection sel;
    QLineEdit *amountField = nullptr;
    QLabel *resultLine = nullptr;
    QLabel *sourceUnit = nullptr;
    QLabel *targetUnit = nullptr;
    QList<QCheckBox *> boxes; // boxes[n - 1] is Check<n>
};

} // namespace tarvel::converters

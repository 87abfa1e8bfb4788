#pragma once
// Form2: asks which kind of garment the size typed in the main window is for, and
// answers the foreign sizes for the main window's three result lines.

#include "base/widgets/form.h"
#include "converters/clothing.h"

class QRadioButton;

namespace tarvel::converters {

class ClothingSizeWindow : public shell::Form
{
    Q_OBJECT
public:
    // size: the entered Russian size, already checked.
    ClothingSizeWindow(QWidget *owner, int size);

    Garment garment() const { return kind; }

protected:
    void load() override;

private:
    void writeResult();

    int size;
    Garment kind = Garment::MenOuter;
    QRadioButton *option1 = nullptr;
};

} // namespace tarvel::converters

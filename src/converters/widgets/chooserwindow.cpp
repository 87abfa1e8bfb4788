#include "converters/widgets/chooserwindow.h"

#include "converters/units.h"
#include "converters/widgets/otherquantitieswindow.h"
#include "converters/widgets/unitconverterwindow.h"

#include <QPushButton>

namespace tarvel::converters {

ChooserWindow::ChooserWindow(QWidget *owner)
    : shell::Form(owner, QStringLiteral("Form3"), QStringLiteral("Конвектор величин"), 4680, 4110)
{
    const QFont font = shell::programFont(shell::FontFace::Arial, 9.75, true);
    struct Choice
    {
        const char *name;
        QString caption;
        int top;
        const UnitFamily *family; // null: the other quantities
    };
    const Choice choices[] = {
        {"Command1", QStringLiteral("Линейные меры - Linear Measure "), 360, &lengthUnits()},
        {"Command2", QStringLiteral("Меры площади - Square Measure\n"), 1080, &areaUnits()},
        {"Command3", QStringLiteral("Меры объема - Cubic Measure"), 1800, &volumeUnits()},
        {"Command4", QStringLiteral("Меры веса - Weight Measure\n"), 2520, &weightUnits()},
        {"Command5", QStringLiteral("Другие"), 3240, nullptr},
    };
    for (const Choice &c : choices) {
        QPushButton *b = addButton(QString::fromLatin1(c.name), c.caption, tw(360, c.top, 3975, 495), font);
        const UnitFamily *family = c.family;
        connect(b, &QPushButton::clicked, this, [this, family] {
            // The converter belongs to the main window, not to this chooser it replaces.
            if (family)
                replaceWith(std::make_unique<UnitConverterWindow>(parentWidget(), *family));
            else
                replaceWith(std::make_unique<OtherQuantitiesWindow>(parentWidget()));
        });
    }
}

} // namespace tarvel::converters

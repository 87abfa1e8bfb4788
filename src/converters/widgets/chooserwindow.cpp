#include "converters/widgets/chooserwindow.h"

#include "base/texts.h"
#include "converters/units.h"
#include "converters/widgets/otherquantitieswindow.h"
#include "converters/widgets/unitconverterwindow.h"

#include <QPushButton>

namespace tarvel::converters {

namespace {

// One button a family, then the other quantities, down one column.
constexpr int firstButtonTopTwips = 360;
constexpr int buttonStepTwips = 720;
constexpr int buttonHeightTwips = 495;
constexpr int bottomMarginTwips = 375;

int windowHeightTwips()
{
    const int buttons = int(unitFamilies().size()) + 1;
    return firstButtonTopTwips + (buttons - 1) * buttonStepTwips + buttonHeightTwips + bottomMarginTwips;
}

} // namespace

ChooserWindow::ChooserWindow(QWidget *owner)
    : shell::Form(owner, QStringLiteral("Form3"), QStringLiteral("Конвектор величин"), 4680, windowHeightTwips())
{
    const QFont font = shell::programFont(shell::FontFace::Arial, 9.75, true);
    int number = 1;
    const auto addChoice = [&](const QString &caption) {
        const int top = firstButtonTopTwips + (number - 1) * buttonStepTwips;
        QPushButton *b =
            addButton(QStringLiteral("Command%1").arg(number), caption, tw(360, top, 3975, buttonHeightTwips), font);
        ++number;
        return b;
    };
    // The converter belongs to the main window, not to this chooser it replaces.
    for (const UnitFamily &family : unitFamilies()) {
        QPushButton *b = addChoice(shell::text(family.chooserCaption));
        connect(b, &QPushButton::clicked, this,
                [this, &family] { replaceWith(std::make_unique<UnitConverterWindow>(parentWidget(), family)); });
    }
    QPushButton *other = addChoice(QStringLiteral("Другие"));
    connect(other, &QPushButton::clicked, this,
            [this] { replaceWith(std::make_unique<OtherQuantitiesWindow>(parentWidget())); });
}

} // namespace tarvel::converters

#include "vehicles/widgets/regionchooser.h"

#include "vehicles/platecodes.h"
#include "vehicles/widgets/platelistwindow.h"

#include <QPushButton>

namespace tarvel::vehicles {

namespace {

// The buttons top to bottom (groups 1, 2, 6, 3, 4, 5) and their top edges in twips.
struct ButtonPlace
{
    int group;
    int top;
};
constexpr ButtonPlace kPlaces[] = {{1, 360}, {2, 960}, {6, 1560}, {3, 2160}, {4, 2760}, {5, 3360}};

} // namespace

RegionChooser::RegionChooser(QWidget *owner)
    : base::Form(owner, QStringLiteral("region"), QStringLiteral("Расшифровка кодов номерных знаков"), 4950, 4245)
{
    const QFont font = base::programFont(base::FontFace::Arial, 9.75, true);
    for (const ButtonPlace &place : kPlaces) {
        const PlateGroup *g = plateGroup(place.group);
        QPushButton *b = addButton(QString::fromLatin1(g->chooserButton), QString::fromUtf16(g->buttonCaption),
                                   tw(240, place.top, 4455, 495), font);
        const int group = place.group;
        connect(b, &QPushButton::clicked, this, [this, group] { choose(group); });
    }
}

void RegionChooser::choose(int group)
{
    // The code list takes the chooser's place; closing it returns to the main window.
    replaceWith(std::make_unique<PlateListWindow>(parentWidget(), *plateGroup(group)));
}

} // namespace tarvel::vehicles

#pragma once
// `region`: one button per plate group; the chosen group's code list `Form19` takes its place.

#include "base/widgets/form.h"

namespace tarvel::vehicles {

class RegionChooser : public shell::Form
{
    Q_OBJECT
public:
    explicit RegionChooser(QWidget *owner);

private:
    void choose(int group);
};

} // namespace tarvel::vehicles

#pragma once
// `Form16`: one button per oblast; the chosen oblast's list `Form17` takes its place.

#include "base/widgets/form.h"

namespace tarvel::directories {

class OblastChooser : public shell::Form
{
    Q_OBJECT
public:
    explicit OblastChooser(QWidget *owner);
};

} // namespace tarvel::directories

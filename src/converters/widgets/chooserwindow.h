#pragma once
// Form3: picks the converter; the converter it opens takes its place.

#include "base/widgets/form.h"

namespace tarvel::converters {

class ChooserWindow : public shell::Form
{
    Q_OBJECT
public:
    explicit ChooserWindow(QWidget *owner);
};

} // namespace tarvel::converters

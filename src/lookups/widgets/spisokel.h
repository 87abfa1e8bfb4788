#pragma once
// The manufacturer list window: every prefix and maker as one sorted list, no sort button.

#include "lists/widgets/referencelistwindow.h"

namespace tarvel {

class ManufacturerListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit ManufacturerListWindow(QWidget *owner);

protected:
    void load() override;
};

} // namespace tarvel

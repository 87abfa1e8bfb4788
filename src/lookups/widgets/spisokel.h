#pragma once
// The manufacturer list window: every prefix and maker as one sorted list, no sort button.

#include "lists/widgets/storedlistwindow.h"

namespace tarvel {

class ManufacturerListWindow : public StoredListWindow
{
    Q_OBJECT
public:
    explicit ManufacturerListWindow(QWidget *owner);
};

} // namespace tarvel

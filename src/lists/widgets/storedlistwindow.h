#pragma once
// A list window over entries stored in the program: the list alone, no sort button,
// nothing done on closing.

#include "lists/widgets/referencelistwindow.h"

namespace tarvel {

class StoredListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    StoredListWindow(QWidget *owner, const QString &objectName, const QString &caption, int widthTwips,
                     int heightTwips, QStringList entries);

protected:
    void load() override;

private:
    QStringList stored;
};

} // namespace tarvel

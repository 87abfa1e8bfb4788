#include "lists/widgets/storedlistwindow.h"

#include "lists/widgets/listcontrol.h"

namespace tarvel {

StoredListWindow::StoredListWindow(QWidget *owner, const QString &objectName, const QString &caption,
                                   int widthTwips, int heightTwips, QStringList entries)
    : ReferenceListWindow(owner, objectName, caption, widthTwips, heightTwips), stored(std::move(entries))
{
    setFont(programFont(FontFace::MsSansSerif, 8.25, true));
    addList(tw(120, 240, 5055, 4080));
}

void StoredListWindow::load()
{
    list()->setEntries(stored);
    list()->setFocus();
}

} // namespace tarvel

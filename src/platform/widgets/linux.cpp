// The windows' side of the operating-system seam on Linux.
#include "platform/widgets/desktop.h"

#include <QAccessible>
#include <QDesktopServices>

namespace tarvel::platform {

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

// Over AT-SPI a notification that is shown is spoken at once (Orca among others).
void Notice::tell(const QString &spoken)
{
    text = spoken;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tarvel::platform

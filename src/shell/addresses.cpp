#include "shell/addresses.h"

// Set by the build from its cache variables (CMakeLists.txt).
#if !defined(TARVEL_SITE_URL) || !defined(TARVEL_MIRROR_URL) || !defined(TARVEL_EMAIL)
#error "the About addresses come from the build configuration"
#endif

namespace tarvel::shell::about {

QString siteAddress()
{
    return QStringLiteral(TARVEL_SITE_URL);
}

QString mirrorAddress()
{
    return QStringLiteral(TARVEL_MIRROR_URL);
}

QString mailAddress()
{
    return QStringLiteral(TARVEL_EMAIL);
}

QString siteCaption()
{
    return QStringLiteral("Зайти на сайт разработчика (%1)").arg(siteAddress());
}

QString mirrorCaption()
{
    return QStringLiteral("Зайти на зеркало (%1)").arg(mirrorAddress());
}

QString mailCaption()
{
    return QStringLiteral("Написать разработчику письмо (%1)").arg(mailAddress());
}

} // namespace tarvel::shell::about

#include "data/companions.h"

namespace tarvel::data {

QString companionName(const QString &relativeName, int scale)
{
    const qsizetype dot = relativeName.lastIndexOf(u'.');
    if (dot <= relativeName.lastIndexOf(u'\\'))
        return {};
    const QString extension = relativeName.mid(dot + 1).toLower();
    if (extension != u"jpg" && extension != u"gif")
        return {};
    return relativeName.left(dot) + QStringLiteral("@%1x.png").arg(scale);
}

QStringList companionsOf(const QStringList &names)
{
    QStringList all;
    for (const QString &name : names)
        for (int scale : companionScales)
            if (const QString companion = companionName(name, scale); !companion.isEmpty())
                all << companion;
    return all;
}

PictureChoice choosePicture(const QString &relativeName, qreal devicePixelRatio,
                            const std::function<bool(const QString &)> &exists)
{
    if (devicePixelRatio <= 1.0 || companionName(relativeName, companionScales[0]).isEmpty())
        return {relativeName, 1};
    PictureChoice largest{relativeName, 1};
    for (int scale : companionScales) {
        const QString companion = companionName(relativeName, scale);
        if (!exists(companion))
            continue;
        if (scale >= devicePixelRatio)
            return {companion, scale};
        largest = {companion, scale};
    }
    return largest;
}

} // namespace tarvel::data

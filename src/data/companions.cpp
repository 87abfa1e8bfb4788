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
    return pictureChoices(relativeName, devicePixelRatio, exists).first();
}

QList<PictureChoice> pictureChoices(const QString &relativeName, qreal devicePixelRatio,
                                    const std::function<bool(const QString &)> &exists)
{
    QList<PictureChoice> choices;
    if (devicePixelRatio > 1.0 && !companionName(relativeName, companionScales[0]).isEmpty()) {
        QList<PictureChoice> smaller; // below the ratio, largest first
        for (int scale : companionScales) {
            const QString companion = companionName(relativeName, scale);
            if (!exists(companion))
                continue;
            if (scale >= devicePixelRatio)
                choices.append({companion, scale});
            else
                smaller.prepend({companion, scale});
        }
        choices.append(smaller);
    }
    choices.append({relativeName, 1});
    return choices;
}

} // namespace tarvel::data

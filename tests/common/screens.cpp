/*
 * Sets up the offscreen platform with side-by-side screens of chosen device pixel ratios, then
 * finds windows' screens by ratio and moves windows onto them. useScreensOfScales writes a JSON
 * list of screens to a temporary file and points QT_QPA_PLATFORM at it, so it has to run before
 * the application object exists. screenOfScale and moveToScreenOfScale then look screens up among
 * those the application reports.
 */
#include "screens.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <memory>

namespace tarvel::testing {

void useScreensOfScales(const QList<qreal> &ratios)
{
    // The platform reads the file when the application starts; it lives until the test ends.
    static std::unique_ptr<QTemporaryFile> config;
    QJsonArray screens;
    int left = 0;
    // Each screen is 1000 x 800 and starts 1000 to the right of the one before it, so ratios {1,
    // 2} give screens at x 0 and x 1000 with no overlap.
    for (qreal ratio : ratios) {
        screens.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("scale %1").arg(ratio)},
                                   {QStringLiteral("x"), left},
                                   {QStringLiteral("y"), 0},
                                   {QStringLiteral("width"), 1000},
                                   {QStringLiteral("height"), 800},
                                   {QStringLiteral("logicalDpi"), 96},
                                   {QStringLiteral("logicalBaseDpi"), 96},
                                   {QStringLiteral("dpr"), ratio}});
        left += 1000;
    }
    // In the working folder, named relative to it: platform arguments are split at
    // colons, and a Windows path has one (C:/...).
    config = std::make_unique<QTemporaryFile>(QStringLiteral("screens-XXXXXX.json"));
    if (!config->open())
        qFatal("cannot write the screens' configuration");
    config->write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), screens}}).toJson());
    config->flush();
    const QString name = QDir::current().relativeFilePath(config->fileName());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + name.toLocal8Bit());
    // An inherited scale factor would multiply every ratio, and a window would then never show the
    // exact ratio a test asks for.
    qunsetenv("QT_SCALE_FACTOR");
}

QScreen *screenOfScale(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    return nullptr;
}

bool moveToScreenOfScale(QWidget *window, qreal ratio)
{
    QScreen *screen = screenOfScale(ratio);
    if (!screen)
        return false;
    // The 100-pixel offset puts the window's corner well inside the screen, not on the edge it
    // shares with its left neighbour.
    window->move(screen->geometry().topLeft() + QPoint(100, 100));
    // The widget's ratio changes only after the platform reports the new screen, so this waits up
    // to two seconds for it and returns false if it never comes.
    return QTest::qWaitFor([&] { return qFuzzyCompare(window->devicePixelRatioF(), ratio); }, 2000);
}

} // namespace tarvel::testing

#include "tests/support/screenshots.h"

#include "tests/support/test_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

QString screenshotDir()
{
    QString dir = qEnvironmentVariable("SORVANTA_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        QDir build(QCoreApplication::applicationDirPath());
        while (!build.exists(QStringLiteral("CMakeCache.txt")) && build.cdUp()) {
        }
        dir = (build.exists(QStringLiteral("CMakeCache.txt")) ? build.path() : TestApp::rootDir())
              + QStringLiteral("/screenshots");
    }
    return QDir().mkpath(dir) ? dir : QString();
}

bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString dir = screenshotDir();
    return widget && !dir.isEmpty() && widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

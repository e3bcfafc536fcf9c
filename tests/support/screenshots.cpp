#include "tests/support/screenshots.h"

#include "tests/support/test_app.h"

#include <QPixmap>
#include <QWidget>

bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString dir = TestApp::screenshotDir();
    return widget && !dir.isEmpty() && widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

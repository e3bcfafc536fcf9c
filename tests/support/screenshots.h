#pragma once

#include <QString>

class QWidget;

// Where test pictures go: $SORVANTA_SCREENSHOT_DIR, else screenshots/ in the build folder (the
// one holding CMakeCache.txt), else the test's temporary folder. Empty when none can be made.
QString screenshotDir();
// Saves a picture of the widget as <dir>/<name>.png; false when it could not be written.
bool saveScreenshot(QWidget *widget, const QString &name);

#pragma once

#include <QString>

class QWidget;

// Saves a picture of the widget as <TestApp::screenshotDir()>/<name>.png; false when it could
// not be written.
bool saveScreenshot(QWidget *widget, const QString &name);

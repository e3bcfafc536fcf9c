#pragma once

#include "core/theme/icons.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <QLabel>
#include <QPushButton>
class QWidget;

// Small building blocks shared by the start-up views (main screen, error panels, system test).
namespace SessionViewParts {

// A centred, word-wrapped label at the pixel size and weight, in the colour when one is given.
QLabel *text(const QString &value, int pixelSize, bool bold = false, std::optional<QColor> color = std::nullopt);
// A flat text button that runs the action when clicked.
QPushButton *textButton(const QString &label, QObject *receiver, std::function<void()> action,
                        Icon icon = {});
// The content centred in a scroll area that fills its parent; the column keeps the margins.
QWidget *centredScroll(QWidget *content, int margin = 0);
// An indefinite progress bar.
QWidget *busyBar();
// A small turning ring: an indefinite progress circle of the given size, in the theme's primary
// colour unless one is given.
QWidget *busyCircle(int size, std::optional<QColor> color = std::nullopt, std::optional<double> stroke = std::nullopt);

}  // namespace SessionViewParts

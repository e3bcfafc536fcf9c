#pragma once

#include "core/view/dialog/dialog_overlay.h"

#include <QApplication>
#include <QString>

class QWidget;

// Presses a control as the user would: a button of the SButton family (or a gradient button)
// on its frame, a plain button, an icon button, or a bare button frame. Nothing happens for a null control.
void pressControl(QWidget *control);

// Rejects every dialog window that is still open (test clean-up).
void rejectOpenDialogs();

// The dialog overlay that is open and shown, or nullptr.
inline DialogOverlay *openDialogOverlay()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *overlay = qobject_cast<DialogOverlay *>(widget); overlay && overlay->isOpen() && overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

// The question of Template::confirmDialog while it is open, or nullptr.
inline QDialog *openConfirmDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("confirmDialog") && widget->isVisible())
            return qobject_cast<QDialog *>(widget);
    }
    return nullptr;
}

// The shown widget of that name under the root (rebuilt views leave hidden ones waiting for
// deletion); nullptr for a null root.
template<typename T = QWidget>
T *shownChild(QWidget *root, const QString &name = {})
{
    if (!root)
        return nullptr;
    for (T *child : root->findChildren<T *>(name)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

// The shown widget of that name inside the open dialog (rebuilt bodies leave hidden ones).
template<typename T>
T *shownInDialog(const QString &name = {})
{
    return shownChild<T>(openDialogOverlay(), name);
}

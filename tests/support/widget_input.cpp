#include "tests/support/widget_input.h"

#include "core/controls/s_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

void pressControl(QWidget *control)
{
    if (!control)
        return;
    if (auto *button = qobject_cast<SButtonBase *>(control))
        QTest::mouseClick(button->frame(), Qt::LeftButton);
    else if (auto *gradient = qobject_cast<SButtonGrandient *>(control))
        QTest::mouseClick(gradient->frame(), Qt::LeftButton);
    else if (auto *plain = qobject_cast<QAbstractButton *>(control))
        plain->click();
    else if (auto *icon = qobject_cast<SIconButton *>(control))
        QTest::mouseClick(icon, Qt::LeftButton);
    else if (auto *frame = qobject_cast<SButtonFrame *>(control))
        QTest::mouseClick(frame, Qt::LeftButton);
}

void rejectOpenDialogs()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
}

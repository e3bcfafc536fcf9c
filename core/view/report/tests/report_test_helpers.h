#pragma once

#include "tests/support/widget_input.h"

#include "core/controls/s_button.h"
#include "core/controls/s_checkbox.h"
#include "core/model/parse_object.h"
#include "core/view/dialog/dialog_overlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QTest>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

// Helpers the report control tests share.
namespace ReportTestHelpers {

inline QStringList idsOf(const QList<ParseObject> &records)
{
    QStringList ids;
    for (const ParseObject &r : records)
        ids.append(r.objectId());
    return ids;
}

inline QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names.append(w->objectName());
    return names;
}

// The open dialog overlay and the shown widgets inside it (the shared test helpers).
inline DialogOverlay *openOverlay()
{
    return openDialogOverlay();
}

template<typename T>
T *inDialog(const QString &name)
{
    return shownInDialog<T>(name);
}

inline void tick(const QString &id)
{
    auto *box = inDialog<SCheckbox>(QStringLiteral("choice_") + id);
    ASSERT_TRUE(box) << id.toStdString();
    QTest::mouseClick(box->box(), Qt::LeftButton);
}

inline void apply()
{
    auto *button = inDialog<SButton>(QStringLiteral("apply"));
    ASSERT_TRUE(button && button->frame());
    QTest::mouseClick(button->frame(), Qt::LeftButton);
}

// Lays the test window out as one row, shows it at that size and waits until it is exposed.
inline bool showRowWindow(QWidget &window, int width, int height)
{
    window.resize(width, height);
    new QHBoxLayout(&window);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Closes every open dialog and lets closed widgets go.
inline void closeDialogs()
{
    while (DialogOverlay *overlay = openOverlay())
        overlay->dismiss();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ReportTestHelpers

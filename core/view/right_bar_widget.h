#pragma once

#include "core/module/app_module_models.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// The tabbed right bar of the manager home: one tab per item, the contents built with the home
// page as their context, the tab strip at the bottom.
class RightBarWidget : public QWidget
{
    Q_OBJECT
public:
    RightBarWidget(const QList<RightBarItem> &items, QWidget *homeContext, QWidget *parent = nullptr);

private:
    QPointer<QWidget> m_homeContext;
};

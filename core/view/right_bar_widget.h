#pragma once

#include "core/module/app_module_models.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QStackedWidget;

// The tabbed right bar of the manager home: one tab per item, the contents built with the home
// page as their context, the tab strip at the bottom.
class RightBarWidget : public QWidget
{
    Q_OBJECT
public:
    RightBarWidget(const QList<RightBarItem> &items, QWidget *homeContext, QWidget *parent = nullptr);

    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    // The tab view of the item at the index (an empty view when its builder gave none).
    QWidget *page(int index) const;
    // The tab of the item at the index in the bottom strip.
    QWidget *tab(int index) const;

    static constexpr QRgb kStripColor = 0xFF222222;
    static constexpr QRgb kIndicatorColor = 0xFF536DFE;
    static constexpr QRgb kIdleLabelColor = 0x61FFFFFF;

private:
    QPointer<QWidget> m_homeContext;
    QStackedWidget *m_pages = nullptr;
    QList<QWidget *> m_tabs;
};

#pragma once

#include "core/model/parse_object.h"

#include <QStringList>
#include <functional>

class QWidget;

// The replaceable page factories: the framework always builds these pages through them, and
// the application replaces some at start-up. An empty factory builds nothing.
class ModulePageManager
{
public:
    static std::function<QWidget *()> getLoginPage;
    static std::function<QWidget *()> getManagerHomePage;
    static std::function<QWidget *()> getHomeContentPage;
    static std::function<QWidget *()> getTumIslemlerPage;
    static std::function<QWidget *(const ParseObject &member)> getUserProfileHomePage;
    static std::function<QWidget *()> getUserProfilePageNavPage;
    static std::function<QWidget *(const QString &memberId)> getUserPage;
    // The right-bar selection: when not empty, the right bar shows these keys in this order.
    static QStringList rightBarItemList;

    // Back to the start values (tests).
    static void reset();
};

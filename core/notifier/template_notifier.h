#pragma once

#include <QObject>

// The layout state of the manager home. The flags keep their values across account changes.
class TemplateNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool leftNavMobile = false;  // the navigation sidebar is open on a narrow layout
    bool leftNavSmall = true;    // the left navigation is compact on a desktop layout
    // The right bar is open; the main screen writes it from "right_bar" without notifying.
    bool rightNav = false;

    void setLeftNavSmallStatus(bool small);
    // Opens or closes the sidebar of a narrow layout; the desktop navigation follows.
    void setLeftNavMobileToogle();
    // Opens or closes the right bar and stores it under "right_bar"; listeners hear of it after
    // the write. Setting the current value does nothing.
    void setRightNav(bool open);

signals:
    void changed();
};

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

signals:
    void changed();
};

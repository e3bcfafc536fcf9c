#pragma once

#include <QWidget>

// The start page: the root of the application frame, and where every change of who is signed
// in restarts the panel. It shows the main screen.
class AppStart : public QWidget
{
    Q_OBJECT
public:
    explicit AppStart(QWidget *parent = nullptr);

    // Process-wide: the update check has been started or dismissed, so a new start page goes
    // straight to the main screen (the account switch sets it).
    static inline bool updateCheckDone = false;
};

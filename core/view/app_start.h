#pragma once

#include <QWidget>

// The start page: the root of the application frame, and where every change of who is signed
// in restarts the panel. It shows the main screen.
class AppStart : public QWidget
{
    Q_OBJECT
public:
    explicit AppStart(QWidget *parent = nullptr);

    // Set once the update check has been started or dismissed, and by the account switch: the
    // start page then goes straight to the main screen.
    static inline bool updateCheckDone = false;
};

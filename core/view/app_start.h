#pragma once

#include <QPointer>
#include <QWidget>

#include "core/view/main_screen.h"

// The start page: the root of the application frame, and where every change of who is signed
// in restarts the panel. It shows the main screen, which walks the session from the top.
class AppStart : public QWidget
{
    Q_OBJECT
public:
    explicit AppStart(QWidget *parent = nullptr);

    MainScreen *mainScreen() const { return m_mainScreen; }

    // Process-wide: the update check has been started or dismissed, so a new start page goes
    // straight to the main screen (the account switch sets it).
    static inline bool updateCheckDone = false;

    // Replaces the whole root page stack (else the outermost stack around the context) by a new
    // start page. AccountService::refreshAccount leads here.
    static void restart(QWidget *context);

private:
    QPointer<MainScreen> m_mainScreen;
};

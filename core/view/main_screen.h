#pragma once

#include <QWidget>

// The screen under the start page: the login page while no account is signed in, the manager
// home once one is. At its start it restores the right bar's open state.
class MainScreen : public QWidget
{
    Q_OBJECT
public:
    explicit MainScreen(QWidget *parent = nullptr);

    QWidget *current() const { return m_current; }

private:
    QWidget *m_current = nullptr;
};

#pragma once

#include "core/api/account_provider.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>

class QStackedWidget;
class SCheckbox;
class STextController;
class STextInput;

// Adds a staff account to this machine by signing in with a facility code, a user name and a
// password, optionally with a lock code that the saved-accounts page then asks for. A
// successful sign-in restarts the panel on the new account.
class CustomLoginPage : public QWidget
{
    Q_OBJECT
public:
    explicit CustomLoginPage(QWidget *parent = nullptr);
    ~CustomLoginPage() override;

    // What signs in; tests replace it.
    using LoginCall = std::function<QCoro::Task<LoginOutcome>(QString accountName, QString accountNo, QString user,
                                                              QString password)>;
    static LoginCall loginCall;
    static void resetCalls();

    // Checks the form and starts the sign-in.
    void onSubmit();
    // Signs in and reacts to the answer.
    QCoro::Task<> giris(QString tesisKodu, QString username, QString password);

    bool isBusy() const { return m_busy; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Builds the page content.
    void loginView();
    void setBusy(bool busy);
    void setLockEnabled(bool enabled);

    STextController *m_tesisKodu;
    STextController *m_username;
    STextController *m_password;
    STextController *m_lockCode;
    bool m_lockEnabled = false;
    bool m_busy = false;

    QStackedWidget *m_cardPages = nullptr;
    SCheckbox *m_lockBox = nullptr;
    STextInput *m_lockField = nullptr;
};

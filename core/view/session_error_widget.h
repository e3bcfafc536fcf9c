#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include "core/controls/s_text_input.h"

// The re-login form shown when the back end no longer knows the session: the facility code
// (read only), the user name and the password, and a way back to the login page.
class SessionErrorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SessionErrorWidget(QWidget *parent = nullptr);

    bool isBusy() const { return m_busy; }
    STextInput *facilityInput() const { return m_facilityInput; }
    STextInput *userInput() const { return m_userInput; }
    STextInput *passwordInput() const { return m_passwordInput; }

    // Checks the form and signs in again with the trimmed texts.
    void onSubmit();
    // Leaves the account in memory (the saved logins stay) and restarts on the login page.
    void anasayfayaDon();

private:
    void rebuildCard();
    void setBusy(bool busy);
    static QCoro::Task<> giris(QPointer<SessionErrorWidget> self, QString facility, QString user, QString password);

    STextController *m_password;
    STextController *m_user;
    STextController *m_facility;
    QPointer<STextInput> m_facilityInput;
    QPointer<STextInput> m_userInput;
    QPointer<STextInput> m_passwordInput;
    QWidget *m_cardContent = nullptr;
    bool m_busy = false;
};

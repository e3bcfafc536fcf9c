#pragma once

#include "core/api/velmarind_hesabim_api.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class SButton;
class STextController;
#include "core/controls/s_text_input.h"

// Makes a staff user replace the default password before the panel opens: changes it at the
// back end, signs in again with the new one and restarts at the start page. Signing out leaves
// to the saved-accounts page.
class ZorunluSifreDegistirPage : public QWidget
{
    Q_OBJECT
public:
    explicit ZorunluSifreDegistirPage(QWidget *parent = nullptr);
    ~ZorunluSifreDegistirPage() override;

    // The shortest new password accepted, counted after trimming.
    static constexpr int kMinPasswordLength = 6;

    // Checks the form and changes the password.
    QCoro::Task<> _kaydet();
    // Signs out and restarts at the start page.
    QCoro::Task<> _girisEkraninaDon();

    bool isBusy() const { return m_busy; }
    STextInput *newPasswordInput() const { return m_newInput; }
    STextInput *repeatInput() const { return m_repeatInput; }
    QAbstractButton *signOutButton() const { return m_signOut; }
    SButton *saveButton() const { return m_save; }

private:
    void setBusy(bool busy);
    void rebuildSaveButton();
    static QCoro::Task<> changePassword(QPointer<ZorunluSifreDegistirPage> self, QString username,
                                        QString password);
    static QCoro::Task<> signOut(QPointer<ZorunluSifreDegistirPage> self);

    VelmarindHesabimApi m_api{QStringLiteral("sistem")};
    STextController *m_newPassword;
    STextController *m_repeat;
    bool m_busy = false;

    QPointer<STextInput> m_newInput;
    QPointer<STextInput> m_repeatInput;
    QPointer<QAbstractButton> m_signOut;
    QPointer<SButton> m_save;
    QWidget *m_saveHolder = nullptr;
};

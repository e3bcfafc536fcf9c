#pragma once

#include "core/api/rest_result.h"
#include "core/model/account/account_model.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QScrollArea;
class STextController;
struct TextStyle;

// A white rounded card on the login pages' dark background.
class LoginCard : public QWidget
{
    Q_OBJECT
public:
    explicit LoginCard(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A plain, wrapping text line of the login pages.
QLabel *loginText(const QString &text, const TextStyle &style);
// The endless progress bar under the login pages' "session opening" line.
QProgressBar *loginProgress(QWidget *parent = nullptr);

// The login page: the staff accounts saved on this machine. Opening one hands its stored
// session to a new start page; an account with a lock code asks for it first. From here an
// account is added (sign-in page) or removed (signed out and dropped from the machine).
class CustomHesaplarPage : public QWidget
{
    Q_OBJECT
public:
    explicit CustomHesaplarPage(QWidget *parent = nullptr);
    ~CustomHesaplarPage() override;

    // Run-wide: the page has read the list once or opened an account, so it never again opens
    // one by itself in this run.
    static inline bool autoLoginTried = false;

    // What closes the live channel each time the page shows, and what signs an account out at
    // the back end; tests replace them.
    static std::function<void()> disconnectStep;
    static std::function<QCoro::Task<RestResult>(AccountModel)> signOutCall;
    // Back to the standard calls (tests).
    static void resetCalls();

    const QList<AccountModel> &hesaplar() const { return m_hesaplar; }
    bool isLoading() const { return m_loading; }

    // Reads the saved accounts anew; the first time in a run, a single account without a lock
    // code is opened at once.
    QCoro::Task<> _initHesaplar();
    // Makes the account current and restarts the panel on it.
    void _loginAccount(AccountModel account);

    // The lock-code digest: MD5 of the trimmed code's UTF-8 bytes, lower-case hexadecimal.
    static QString lockCodeDigest(const QString &code);
    // Resets the menu and the selected page and replaces the page stack by a new start page.
    static void restartPanel(QWidget *context);
    // The full-window background of the login pages: the picture covering the box, darkened.
    static void paintBackground(QPainter &painter, const QRect &box);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Builds the page content anew from the state.
    void loginView();
    void scheduleView();
    QWidget *accountCard(const AccountModel &account);
    QWidget *languageChooser();
    QCoro::Task<> girisYap(AccountModel account);
    QCoro::Task<> hesapKapat(AccountModel account);
    QCoro::Task<> hesapEkle();
    // Asks for the lock code; the trimmed text, or nothing when the dialog was closed.
    static QCoro::Task<std::optional<QString>> askLockCode(QPointer<QWidget> context,
                                                           QPointer<STextController> code);

    QList<AccountModel> m_hesaplar;
    bool m_loading = true;
    bool m_started = false;
    bool m_viewScheduled = false;
    STextController *m_code;
    QScrollArea *m_scroll;
};

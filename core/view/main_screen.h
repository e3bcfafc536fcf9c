#pragma once

#include "core/api/rest_result.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

// The panel's session state machine under the start page: the login page while nobody is
// signed in; otherwise it resumes the session at the back end, runs the modules' start-up hooks
// and shows the first account step that is due, else the manager home. On reaching the ready
// state it connects the live channel and starts the modules' background hooks.
class MainScreen : public QWidget
{
    Q_OBJECT
public:
    enum class State { loading, loggedOut, sessionError, adminValidate, branchValidate, firstStart, duyuruVar,
                       sifreDegistir, ready };

    explicit MainScreen(QWidget *parent = nullptr);

    State state() const { return m_state; }
    QString loadingMessage() const { return m_loadingMessage; }
    const std::optional<RestResult> &sessionResult() const { return m_sessionResult; }
    bool webSocketStarted() const { return m_webSocketStarted; }
    // The view of the current state.
    QWidget *current() const { return m_current; }

    // How the main screen reaches the live channel: connect again on reaching the ready state,
    // disconnect on leaving it. Empty hooks are skipped.
    struct LiveChannel
    {
        std::function<void()> reConnect;
        std::function<void()> disconnect;
    };
    static LiveChannel &liveChannel();

    // The name of an account step's state ("sifreDegistir", "firstStart", ...).
    static QString stateName(State state);

    // Starts the session flow from the top.
    void initPage();
    // Signs out and restarts at the start page.
    void oturumuKapat();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setState(State state, std::optional<QString> message = std::nullopt);
    void redraw();
    QWidget *buildLoading();
    QWidget *buildSessionError();
    QWidget *buildStepPage(State state);
    void handleWebSocket();

    static QCoro::Task<> resume(QPointer<MainScreen> self);
    static QCoro::Task<> runStartUpHooks(QPointer<MainScreen> self, RestResult session);
    static QCoro::Task<> signOut(QPointer<MainScreen> self);

    State m_state = State::loading;
    QString m_loadingMessage;
    std::optional<RestResult> m_sessionResult;
    bool m_webSocketStarted = false;
    bool m_started = false;
    QPointer<QWidget> m_current;
};

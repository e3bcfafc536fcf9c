#pragma once

#include "core/api/rest_result.h"

#include <QPointer>
#include <QWidget>
#include <optional>

// The panel a page shows in place of its content when loading failed. A session the back end no
// longer knows shows the re-login form, a failed connection offers the system test, anything
// else shows the message. The caller's action control (say, a retry button) sits under the
// message.
class ApiErrorWidget : public QWidget
{
    Q_OBJECT
public:
    enum class View { sessionError, connectionFailure, message };

    // `error` is the failed call's result; none stands for any other kind of failure. The panel
    // takes the action control over.
    explicit ApiErrorWidget(std::optional<RestResult> error, QWidget *action = nullptr, QWidget *parent = nullptr);

    // Shows another failure; the system test, once asked for, stays.
    void setError(std::optional<RestResult> error);

    View view() const { return m_view; }
    bool isSystemTestShown() const { return m_systemTestShown; }
    // The "sistem_testi_yap" button; replaces it by the system test page.
    void showSystemTest();

    // The message both panels show: the result's error as text, empty otherwise.
    static QString messageOf(const std::optional<RestResult> &error);

private:
    void rebuild();

    std::optional<RestResult> m_error;
    QPointer<QWidget> m_action;
    QWidget *m_content = nullptr;
    View m_view = View::message;
    bool m_systemTestShown = false;
};

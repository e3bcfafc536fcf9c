#pragma once

#include "core/api/admin_api.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QPropertyAnimation;
class QTimer;
class QVBoxLayout;
class STextController;

// The countdown ring of the code step: filled to the remaining part of five minutes, the
// remaining time and "kalan_sure" in its middle; the error colour once the code expired.
class AdminCountdownRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSize = 90;
    static constexpr double kScaleSeconds = 300;

    explicit AdminCountdownRing(QWidget *parent = nullptr);
    void setState(int remainingSeconds, bool expired, const QString &text);

    double fraction() const;
    bool expired() const { return m_expired; }
    QString text() const { return m_text; }
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_remaining = 0;
    bool m_expired = false;
    QString m_text;
};

// Three numbered circles joined by bars; done circles carry a check mark.
class AdminStepIndicator : public QWidget
{
    Q_OBJECT
public:
    // Coming from another step, the bars fill or empty towards this one over 300 ms.
    explicit AdminStepIndicator(int step, int fromStep = 0, QWidget *parent = nullptr);
    int step() const { return m_step; }
    QSize sizeHint() const override { return {220, 40}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_step;
    double m_barLevel;  // how many bars are filled, fractions while animating
};

// The administrator validation wizard: confirm a mobile number or an e-mail address with a
// one-time code, then give a first name and a surname. Leaving it in normal mode restarts at
// the start page; in web-view mode it ends on a success view.
class AdminValidate : public QWidget
{
    Q_OBJECT
public:
    explicit AdminValidate(bool fromWebView = false, QWidget *parent = nullptr);
    ~AdminValidate() override;

    // The clock the countdown reads; tests replace it to let time pass without waiting.
    static std::function<QDateTime()> clock;
    static void resetClock();

    bool fromWebView() const { return m_fromWebView; }
    bool isChecking() const { return m_checking; }
    bool alreadyValidated() const { return m_alreadyValidated; }
    int currentStep() const { return m_step; }
    QString channel() const { return m_channel; }
    QString requestId() const { return m_requestId; }
    std::optional<QDateTime> codeDeadline() const { return m_deadline; }
    int remainingSeconds() const { return m_remaining; }
    bool isCodeExpired() const { return m_remaining == 0 && m_deadline.has_value(); }
    bool countdownRunning() const;
    QString countdownText() const { return _countdownText(); }
    // One tick of the countdown timer.
    void refreshCountdown();

    static QString countdownTextOf(int remainingSeconds);
    // The whole number of seconds an "expiryDate" holds, or none.
    static std::optional<qint64> validitySeconds(const QJsonValue &value);

private:
    void _goStep(int step);
    QCoro::Task<> _initialCheck();
    QCoro::Task<> _sendValidateRequest();
    QCoro::Task<> _sendValidate();
    QCoro::Task<> _sendUserInfoRequest();
    void _startCountdown(QDateTime deadline);
    void _updateRemaining(QDateTime deadline);
    QString _countdownText() const;
    QString _keyName() const;
    void _postpone();
    void _close();
    void _toast(const QString &text);
    void _fadeIn();

    void _rebuild();
    QWidget *_buildBody();
    QWidget *_step1();
    QWidget *_step2();
    QWidget *_step3();
    QWidget *_stepSuccess();
    QWidget *_allReadyValidated();
    QWidget *_validateErrorView();

    AdminApi m_api;
    bool m_fromWebView;
    int m_step = 1;
    QString m_channel = QStringLiteral("gsm");
    QString m_phoneValue;
    QString m_requestId;
    std::optional<QDateTime> m_deadline;
    int m_remaining = 0;
    QPointer<QTimer> m_timer;
    bool m_requesting = false;
    bool m_verifying = false;
    bool m_saving = false;
    STextController *m_email = nullptr;
    STextController *m_code = nullptr;
    STextController *m_name = nullptr;
    STextController *m_surname = nullptr;
    STextController *m_phone = nullptr;
    QPointer<QPropertyAnimation> m_fadeAnim;
    bool m_checking = true;
    bool m_alreadyValidated = false;
    std::optional<QString> m_error;

    QVBoxLayout *m_frame = nullptr;
    QPointer<QWidget> m_content;
    QPointer<AdminCountdownRing> m_ring;
    int m_shownStep = 0;  // the step the indicator showed last
};

#pragma once

#include <QString>
#include <QCoroTask>
#include <optional>

// The device's push-messaging and analytics platform behind the registry's push switch.
// None is built into this panel, so nothing is ever started; a platform would plug in through
// setInstance, and the screen tracking and push-token controllers then use it.
class PushMessagingPlatform
{
public:
    virtual ~PushMessagingPlatform() = default;

    struct TokenAnswer
    {
        std::optional<QString> token;
        QString error;  // the failure's description; empty when the platform answered
    };

    // Whether at least one application of the platform has been started.
    virtual bool hasStartedApp() = 0;
    // The device's messaging token.
    virtual QCoro::Task<TokenAnswer> deviceToken() = 0;
    // Logs a screen view; answers the failure's description, empty when logged.
    virtual QString logScreenView(const QString &screenClass, const QString &screenName) = 0;
    // Sets (or, with none, clears) a user property of the analytics.
    virtual void setUserProperty(const QString &name, const std::optional<QString> &value) = 0;

    static PushMessagingPlatform *instance();
    static void setInstance(PushMessagingPlatform *platform);
    // The platform in use: none while the push switch is off or none is plugged in.
    static PushMessagingPlatform *active();
};

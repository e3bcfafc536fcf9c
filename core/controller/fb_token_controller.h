#pragma once

#include <QString>
#include <QCoroTask>
#include <optional>

// The device's push token: obtained from the messaging platform and reported to the back end.
// With the push switch off (always, in this panel) there is no token and nothing is reported.
class FbTokenController
{
public:
    static inline const QString kStoredTokenKey = QStringLiteral("fb_token_son");
    static constexpr int kBecomeWaitMs = 3000;

    // A fresh token from the platform, remembered under "fb_token_son".
    static QCoro::Task<std::optional<QString>> taze();
    // The token last remembered.
    static QCoro::Task<std::optional<QString>> sakli();
    // The token presented with the session resume: a fresh one when it comes in time, else
    // the remembered one.
    static QCoro::Task<std::optional<QString>> becomeJetonu(int waitMs = kBecomeWaitMs);
    // Reports a fresh token that differs from the presented one and from the one last reported.
    static QCoro::Task<> sunucuyaBildir(std::optional<QString> presented);
};

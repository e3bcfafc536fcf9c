#include "core/controller/fb_token_controller.h"

#include "core/api/provider_controller.h"
#include "core/controller/account_service.h"
#include "core/controller/push_messaging_platform.h"
#include "core/util/one_shot_latch.h"

#include <QDebug>
#include <QSettings>
#include <QTimer>
#include <QCoroSignal>

namespace {
std::optional<QString> g_lastReported;
}

QCoro::Task<std::optional<QString>> FbTokenController::taze()
{
    PushMessagingPlatform *platform = PushMessagingPlatform::active();
    if (!platform || !platform->hasStartedApp())
        co_return std::nullopt;
    const PushMessagingPlatform::TokenAnswer answer = co_await platform->deviceToken();
    if (!answer.error.isEmpty()) {
        qWarning().noquote() << "fb token alınamadı: " + answer.error;
        co_return std::nullopt;
    }
    if (!answer.token || answer.token->isEmpty())
        co_return std::nullopt;
    QSettings settings;
    settings.setValue(kStoredTokenKey, *answer.token);  // a failure to store is of no matter
    co_return answer.token;
}

QCoro::Task<std::optional<QString>> FbTokenController::sakli()
{
    const QVariant stored = QSettings().value(kStoredTokenKey);
    if (!stored.isValid() || stored.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return stored.toString();
}

QCoro::Task<std::optional<QString>> FbTokenController::becomeJetonu(int waitMs)
{
    if (!PushMessagingPlatform::active())
        co_return std::nullopt;

    // Whichever comes first: the fresh token or the end of the wait. The latch belongs to this
    // frame, so a late answer finds it gone and is dropped.
    OneShotLatch latch;
    std::optional<QString> fresh;
    QCoro::connect(taze(), &latch, [&](std::optional<QString> token) {
        fresh = std::move(token);
        latch.open();
    });
    QTimer::singleShot(waitMs, &latch, [&latch] { latch.open(); });
    if (!latch.isOpen())
        co_await qCoro(&latch, &OneShotLatch::opened);
    if (fresh)
        co_return fresh;
    co_return co_await sakli();
}

QCoro::Task<> FbTokenController::sunucuyaBildir(std::optional<QString> presented)
{
    if (!PushMessagingPlatform::active() || AccountService::sessionToken().isEmpty())
        co_return;
    const std::optional<QString> fresh = co_await taze();
    if (!fresh || fresh == presented || fresh == g_lastReported)
        co_return;
    QJsonObject body;
    body.insert(QStringLiteral("fbToken"), *fresh);
    const ApiRequest request;
    const RestResult result = co_await request.post(QStringLiteral("session"), QStringLiteral("fb-token"), body);
    if (result.success)
        g_lastReported = fresh;
}

#include "core/controller/ekran_takip_controller.h"

#include "core/controller/push_messaging_platform.h"

#include <QDebug>

namespace {
std::optional<QString> g_lastScreen;

// The interface mode is kept by the classic-mode shell, which is not part of the panel yet;
// until then the panel always runs in the modular mode.
bool modularInterfaceMode()
{
    return true;
}
}

bool EkranTakipController::_aktif()
{
    PushMessagingPlatform *platform = PushMessagingPlatform::active();
    return platform && platform->hasStartedApp();
}

void EkranTakipController::ekran(const std::optional<QString> &name, const std::optional<QString> &modul)
{
    if (!_aktif())
        return;
    QString screen = name ? name->trimmed() : QString();
    if (screen.isEmpty())
        screen = QStringLiteral("diger");
    if (g_lastScreen == screen)
        return;
    g_lastScreen = screen;

    // Without a module the screen class would come from the help page registered under the
    // code; the help pages are not part of the panel yet, so it is "panel".
    const QString screenClass = modul && !modul->isEmpty() ? *modul : QStringLiteral("panel");
    const QString error = PushMessagingPlatform::active()->logScreenView(screenClass, screen);
    if (!error.isEmpty())
        qWarning().noquote() << "ekran takibi: " + error;
}

void EkranTakipController::kullanici(const QString &accountNo)
{
    if (!_aktif())
        return;
    PushMessagingPlatform *platform = PushMessagingPlatform::active();
    platform->setUserProperty(QStringLiteral("tesis"),
                              accountNo.isEmpty() ? std::nullopt : std::optional<QString>(accountNo));
    platform->setUserProperty(QStringLiteral("panel_modu"),
                              modularInterfaceMode() ? QStringLiteral("pro") : QStringLiteral("kolay"));
}

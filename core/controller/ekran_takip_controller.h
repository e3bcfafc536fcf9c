#pragma once

#include <QString>
#include <optional>

// Usage tracking: reports opened screens and two user properties to the analytics platform.
// With the push switch off (always, in this panel) the platform is never started and nothing
// is sent.
class EkranTakipController
{
public:
    // Whether the analytics platform has a started application.
    static bool _aktif();
    // Reports a screen view once per change of screen; a blank name counts as "diger".
    static void ekran(const std::optional<QString> &name, const std::optional<QString> &modul = std::nullopt);
    // Sets the user properties "tesis" (the account number) and "panel_modu".
    static void kullanici(const QString &accountNo);
};
